#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

class ItemBadges;

/// One cell of an inventory grid, square for armour and wide for weapons, drawn about its centre. It is built once and
/// then fed whichever item falls on its place.
class GameEqpSlot : public Sprite {
public:
    explicit GameEqpSlot(rules::Inventory inventory);

    /// Null in an empty cell.
    const EqpPtr& eqpData() const { return _item; }
    /// Takes the item; `update` shows it.
    void setEqpData(EqpPtr item) { _item = std::move(item); }
    /// Redraws the item's picture, numbers and marks, and drops the look of `setSelect`.
    void update();

    /// Marks the item as chosen for enhancement material.
    void setSelect(bool selected) { _selected->setVisible(selected); }
    /// Covers a cell that lies beyond the slots owned.
    void setLocked(bool locked) { _lock->setVisible(locked); }
    bool locked() const { return _lock->visible(); }
    /// The blink of an equipped item's label and glow.
    void setUsedAlpha(double alpha);

    /// The background alone, so that neighbours never share a tap.
    Rect localBounds() const override { return _background->bounds(); }

private:
    std::string_view _backgrounds;
    std::shared_ptr<Image> _background, _selected, _glow, _picture, _newMark, _usedLabel, _lock;
    std::shared_ptr<MovieClip> _kindMark;
    std::shared_ptr<ItemBadges> _badges;
    EqpPtr _item;
};

}  // namespace game
