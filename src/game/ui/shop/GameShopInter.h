#pragma once

#include "game/ui/shop/CardScreen.h"
#include "game/ui/shop/ShopTab.h"
#include "rules/Upgrades.h"

namespace game {

class Game;

/// The lobby's shop: equipment draws, meat and boosts, gold, and offers of free crystals.
class GameShopInter : public CardScreen {
public:
    using enum ShopTab;

    explicit GameShopInter(Game& game);

    /// Opens on `tab`, or else on the tab shown last.
    void init(std::optional<ShopTab> tab = {});
    void activeMenu(ShopTab tab) { select(rules::indexOf(tab)); }
    ShopTab selectMenu() const { return static_cast<ShopTab>(selectedTab()); }
    /// Brings the selected tab up to date after an answer.
    void update() { refreshTab(selectedTab()); }

    /// The service has granted `level`.
    void afterUpgShopBuff(rules::ShopBuff buff, int level);

private:
    void refreshTab(std::size_t tab) override;
    void tapCard(int idx) override;
    void updateNewMark();

    Game& _game;
    /// On the two draw tabs, by inventory.
    std::array<std::shared_ptr<MovieClip>, 2> _newMarks;
    Scope _scope;
};

}  // namespace game
