#pragma once

#include "game/ui/equipment/EqpMenu.h"
#include "game/ui/equipment/StatusSp.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class ArrowCircle;
class Game;
class GameEqpSc;
class InGame;
class RemEqpEff;

/// The lobby's equipment screen. It follows the inventory's selection with the camera, the stat panels and the circle,
/// and puts items on the unit and takes them off, which the service never hears of.
class GameEqpInter : public Sprite {
public:
    /// Starts out hidden, on the armour tab.
    GameEqpInter(InGame& lobby, Game& game);

    // For the lobby.

    void init();
    /// Leaves the screen; every item then counts as seen.
    void hide(bool animated = true);
    /// The service accepted an enhancement.
    void afterUpgEqp();
    /// The service bought the selected item.
    void sellRaukEqp();
    /// More slots were bought.
    void afterExSlot(rules::Inventory inventory);
    /// Takes the selected item off the unit.
    void removeRaukEqp();
    GameEqpSc& getEqpSc() const { return *_list; }

    // For the inventory.

    /// A cell was tapped; null for an empty one.
    void selectHandler(const EqpPtr& item);
    void hideSelectEqp();
    /// In enhance mode the selected item floats where the unit stood.
    void setUpgMode(bool on = true);
    /// Fills the panels: the unit's or the weapon's stats, `item` beside the one worn in its place, or with
    /// `STATUS_UPG` the selected item before and after `previewExp`.
    void setInfo(StatusSp::Mode mode, const EqpPtr& item = {}, int previewExp = -1);
    /// `extraHtml` follows the hint's words.
    void showDesc(EqpHint hint, std::string_view extraHtml = {});

private:
    void armTabs();
    void activeMenu(rules::Inventory tab);
    void showSummary(const EqpPtr& item = {});
    void dropSelection();
    void eqpAct(const EqpPtr& item, Point at, double rotation);
    void wear(rules::Part part, const EqpPtr& item);

    InGame& _lobby;
    Game& _game;
    std::shared_ptr<engine::SkeletonAnimation> _mounting;
    std::shared_ptr<RemEqpEff> _unequipFlash;
    std::shared_ptr<ArrowCircle> _circle;
    std::shared_ptr<EqpMenu> _menu;
    std::shared_ptr<StatusSp> _leftPanel, _rightPanel;
    std::shared_ptr<Image> _panelArrow;
    std::shared_ptr<GameEqpSc> _list;

    rules::Inventory _tab = rules::SLOT_EQP;
    EqpPtr _selected;
    Scope _scope;
    /// The slide in or out and what waits for it; each ends the other.
    Scope _showing;
};

}  // namespace game
