#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

class Game;
class GameDevInter;
class GameEqpInter;
class GameShopInter;
class Hangar;
class InGame;
class LightMask;
class LobbyMenus;
class StatusSp;
class TopStatusSp;
class UpgradeNews;

/// What the lobby shows during one visit, back to front.
struct LobbyView {
    /// A share of the build, and how far the loading has come after it.
    struct BuildStep {
        int percent;
        void (*build)(LobbyView&);
    };
    static std::span<const BuildStep> buildSteps();

    /// The title strip fades in with the unit's name and level.
    void showUnitTitle();
    /// Clears the hangar for a reveal, behind a cut to black.
    void beginReveal();
    /// The item hovers in the hangar, between its title and its stats.
    void presentItem(const EqpPtr& item);
    void describeItem(const EqpPtr& item);
    void endReveal();

    InGame& lobby;
    Game& game;

    std::shared_ptr<Hangar> hangar{};
    std::shared_ptr<TopStatusSp> title{};
    std::shared_ptr<StatusSp> stats{};
    std::shared_ptr<UpgradeNews> upgradeNews{};
    std::shared_ptr<LobbyMenus> menus{};
    std::shared_ptr<GameEqpInter> equipment{};
    std::shared_ptr<GameDevInter> research{};
    std::shared_ptr<GameShopInter> shop{};
    std::shared_ptr<LightMask> lightMask{};
    /// Ends whenever the lobby changes its interface.
    Scope shown{};
};

}  // namespace game
