#pragma once

#include "game/gameManager/EqpData.h"
#include "game/ui/equipment/UpgBtn.h"

namespace game {

class EqpActionBar;
class EqpGrid;
class GameEqpInter;
class GameEqpSlot;
class InGame;

/// The inventory on the right of the equipment screen. It keeps the selection and the materials chosen for an
/// enhancement, and carries out what its bottom bar offers for them.
class GameEqpSc : public Sprite {
public:
    /// Starts out hidden.
    GameEqpSc(InGame& lobby, GameEqpInter& screen);

    /// Opens the armour or the weapon page with nothing selected, unless it is open already.
    void init(rules::Inventory inventory);
    /// Closes it and resets the filters. It stays in sight, to be slid away.
    void hide();

    /// Redraws the cells, after an item was put on or taken off.
    void update();
    /// Lists the items again: all that pass the filter or, in enhance mode, the possible materials.
    void updateEqpObj();
    /// Drops the selection and the materials.
    void hideSelect();
    /// Selects the first armour cell as a tap would.
    void tutoSelectEqp();
    /// More slots were bought.
    void afterExSlot(rules::Inventory inventory);

private:
    EqpGrid& grid(rules::Inventory inventory) const { return *_grids[rules::indexOf(inventory)]; }
    void close();
    void updateCounter();
    void changeFilter();
    void tapCell(GameEqpSlot& cell);
    void select(const GameEqpSlot& cell);
    void act(UpgBtn::Kind kind);
    void enterEnhanceMode();
    void toggleMaterial(GameEqpSlot& cell);
    void showMaterials();
    void startEnhancement();

    InGame& _lobby;
    GameEqpInter& _screen;
    std::array<std::shared_ptr<EqpGrid>, 2> _grids;
    std::shared_ptr<EqpActionBar> _bar;
    /// The open page; null while closed.
    EqpGrid* _page = nullptr;

    /// In enhance mode, the item to be enhanced.
    EqpPtr _selected;
    bool _enhancing = false;
    /// In the order chosen.
    EqpList _materials;
    Scope _armed;
};

}  // namespace game
