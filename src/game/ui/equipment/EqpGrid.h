#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

class GameEqpSlot;
class ScrollSprite;

/// One page of the inventory, armour or weapons: the scrolling cells, the selection frame and the filter tabs.
class EqpGrid : public Sprite {
public:
    /// Builds a cell for every slot that can ever be owned.
    explicit EqpGrid(rules::Inventory inventory);

    rules::Inventory inventory() const { return _inventory; }

    /// Shows the page from its top and arms it.
    void open();
    /// Disarms it.
    void close();
    /// Lists one part only, or all of them, from the next `fill` on.
    void setFilter(std::optional<rules::Part> part);

    /// Shows as many rows as the owned slots need, and locks the spare cells of the last one.
    void layOutCells();
    /// Lists the owned items; with a `target`, only those that can be fed to it, with the `chosen` ones marked.
    void fill(const EqpPtr& target, const EqpList& chosen);
    /// Redraws the cells with the items that they have.
    void update();

    /// Goes back to the top if the list is scrolled past its items, so that it never looks emptier than it is.
    void bringItemsIntoView();

    GameEqpSlot& cell(std::size_t index) const { return *_cells[index]; }
    /// Puts the selection frame around a cell; null hides it.
    void frame(const GameEqpSlot* cell);

    Signal<GameEqpSlot&> onCellTap;
    /// A tab was tapped, and its filter set.
    Signal<> onFilter;

private:
    void blink();

    rules::Inventory _inventory;
    std::optional<rules::Part> _filter;
    std::vector<std::shared_ptr<GameEqpSlot>> _cells;
    std::vector<std::shared_ptr<Button>> _tabs;
    std::shared_ptr<ScrollSprite> _scroll;
    std::shared_ptr<Image> _selectLine;
    double _blinkPhase = 1;
    double _blinkStep;
    Scope _armed;
};

}  // namespace game
