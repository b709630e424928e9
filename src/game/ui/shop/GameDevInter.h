#pragma once

#include "game/ui/shop/CardScreen.h"
#include "rules/Upgrades.h"

namespace game {

/// The unit's upgrades, and the special skills.
enum class DevTab { SELECT_RAUK, SELECT_UPG };

/// The lobby's research screen: a tap on a card buys its next level at once.
class GameDevInter : public CardScreen {
public:
    using enum DevTab;

    GameDevInter();

    /// Opens on `tab`, or else on the tab shown last.
    void init(std::optional<DevTab> tab = {});
    void activeMenu(DevTab tab) { select(rules::indexOf(tab)); }
    DevTab selectMenu() const { return static_cast<DevTab>(selectedTab()); }
    void update() { refreshTab(selectedTab()); }

    /// The service has granted `level`.
    void afterUpgRauk(rules::Upgrade upgrade, int level);
    void afterUpgSkill(rules::Skill skill, int level);

private:
    void refreshTab(std::size_t tab) override { strip(tab).updateCards(); }
    void tapCard(int idx) override;
};

}  // namespace game
