#pragma once

#include "game/Prelude.h"
#include "game/gameManager/DataMgr.h"
#include "game/net/Results.h"
#include "game/screens/lobby/LobbyArrival.h"
#include "game/screens/lobby/LobbyTypes.h"
#include "game/ui/shop/ShopTab.h"

namespace game {

class Game;
class GameEqpInter;
struct LobbyView;

/// The lobby: the hangar, its menus and the screens that they open. It lives for the whole run and is built anew for
/// each visit; between visits the operations that would touch its pictures do nothing.
class InGame : public Sprite, public ShopCardsView {
public:
    using enum LobbyInterface;
    using enum CameraPos;
    using enum ShakeKind;

    explicit InGame(Game& game);
    ~InGame() override;

    /// Builds the lobby and enters it. With `staged` the build is spread over nine steps behind the loading overlay.
    void initialize(bool staged);
    void disposeTemporarily();
    /// Brings in the menus; only the first call of a visit acts.
    void showInterface();
    /// Whether this visit is the tutorial.
    bool tutoFlag() const { return _tutoFlag; }

    /// `tab` is for the shop, which otherwise opens on the tab that it showed last.
    void setInterface(LobbyInterface next, std::optional<ShopTab> tab = {});
    LobbyInterface getNowInter() const { return _nowInter; }
    /// Closes the open panels and returns to the menus.
    void gotoMainMenu();
    /// Switches the open shop to its gold tab.
    void changeShopToGold();
    /// Goes to the shop's gold tab from wherever the player is in the lobby.
    void gotoGoldShop();
    /// Sends the unit out to battle.
    void actStart();

    void moveBg(CameraPos position);
    void shake(ShakeKind kind);

    /// Reveals drawn items, which are in the inventory already.
    void buyAfterEqp(rules::Draw draw, const std::vector<int>& ids);
    /// Shows an enhancement's result, removes its materials and gives the item its experience.
    void afterUpgEqp(rules::Inventory inventory, UpgradeSuccess success, int idx, int exp,
                     const std::vector<int>& materials);
    /// Ends the tutorial's reveal.
    void hideLightMask();

    // Passed on to the screens inside the lobby.
    /// Only during a visit.
    GameEqpInter& getEqpInter() const;
    void removeRaukEqp();
    void sellRaukEqp();
    void updateShopSlot() override;
    void afterUpgSkill(int skill, int level);
    void afterUpgRauk(int upgrade, int level);
    void afterUpgShopBuff(int buff, int level);
    void afterExSlot(rules::Storage storage);
    void afterOpenBox(const std::vector<BoxReward>& rewards);

    /// The service has taken the battle checkpoint: its values become the player's.
    void updateBattleData();
    void updateStageInfo();
    void updateQuestNewMark();
    void updateLeftBtnNewMark();

private:
    struct Visit;

    /// Null until a visit is fully built.
    LobbyView* view() const;
    void build(std::size_t step, bool staged);
    void enter();

    Game& _game;
    std::unique_ptr<Visit> _visit;
    LobbyArrival _arrival;
    LobbyInterface _nowInter = INTER_MAIN;
    bool _tutoFlag = false;
};

}  // namespace game
