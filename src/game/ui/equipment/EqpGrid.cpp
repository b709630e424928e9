/*
 * Shows one page of owned items as a scrolling grid with filter tabs. The constructor builds the
 * cells once, up to the storage's maximum; after that `layOutCells` decides how many rows show,
 * and `fill` deals the sorted items out from the first cell on. A tab sets the filter and emits
 * `onFilter`, and the owner has to answer with `fill` before the list changes. `open` arms the
 * tabs, the blink and the scrolling, and `close` undoes this.
 */
#include "game/ui/equipment/EqpGrid.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/gameManager/EqpMgr.h"
#include "game/objects/Widgets.h"
#include "game/ui/equipment/GameEqpSlot.h"
#include "game/util/ScrollSprite.h"
#include "rules/Shop.h"

namespace game {
namespace {

using enum rules::Part;

struct Tab {
    std::string_view picture;
    // Empty on the tab for the whole page, so that it equals an empty filter in `setFilter` and
    // lights up then.
    std::optional<rules::Part> part;
    Point at;
};

constexpr Tab ARMOUR_TABS[] = {
    {"eqpFilAll", {}, {472, 47}},
    {"eqpFilH", Head, {565, 47}},
    {"eqpFilB", Body, {640, 47}},
    {"eqpFilL", Leg, {714, 47}},
};
constexpr Tab WEAPON_TABS[] = {
    {"weaFilAll", {}, {472, 46}},
    {"weaFilW", WeaponFront, {592, 46}},
    {"weaFilA", WeaponBack, {691, 46}},
};
enum TabFace { UP, PRESSED, ACTIVE, FACE_COUNT };

struct Layout {
    std::span<const Tab> tabs;
    std::string_view selectLine;
    /// The centre of the first cell.
    Point origin;
    int columns;
    double columnWidth;
    /// From the origin.
    Rect view;
};

constexpr Layout ARMOUR{ARMOUR_TABS, "eqpSelected", {545, 147}, 3, 98, {-47, -47, 330, 315}};
constexpr Layout WEAPON{WEAPON_TABS, "weaSelected", {571, 147}, 2, 147, {-74, -47, 330, 315}};
constexpr double ROW_HEIGHT = 98;
constexpr Point BACKGROUND_AT{472, 75};
constexpr double BACKGROUND_SCALE = 1.12;

// The blink swings well past an opacity of 0 and 1, which makes it rest at both.
constexpr double BLINK_STEP = 0.05;
constexpr double BLINK_LOW = -1;
constexpr double BLINK_HIGH = 3;

const Layout& layoutOf(rules::Inventory inventory) {
    return inventory == rules::SLOT_EQP ? ARMOUR : WEAPON;
}

// Rounds a cell count up to full rows: 7 cells in 3 columns give (7 + 2) / 3 * 3 = 9, while 6 stay
// 6.
int inWholeRows(int cells, int columns) {
    return (cells + columns - 1) / columns * columns;
}

const Region& faceOf(const Tab& tab, TabFace face) {
    return Assets::getGame().get(tab.picture, langFrame(FACE_COUNT, face));
}

}  // namespace

EqpGrid::EqpGrid(rules::Inventory inventory) : _inventory(inventory), _blinkStep(BLINK_STEP) {
    const TextureAtlas& atlas = Assets::getGame();
    const Layout& layout = layoutOf(inventory);
    addImage(*this, atlas, "eqpBgA", BACKGROUND_AT)->setScale(BACKGROUND_SCALE);

    const int count = inWholeRows(rules::ruleOf(rules::storageOf(inventory)).max, layout.columns);
    for (int i = 0; i < count; ++i) {
        _cells.push_back(std::make_shared<GameEqpSlot>(inventory));
        _cells.back()->setName(fmt::format("{}Cell{}", rules::keyOf(inventory), i));
    }
    // The view gives way to the bottom bar, or the last row could never be scrolled out from under it.
    Rect view = layout.view;
    // Of a height of 315, a lift of 40 leaves 275 and a lift of 60 leaves 255.
    view.height -= bannerLift().bar;
    _scroll = place<ScrollSprite>(layout.origin);
    _scroll->initData({_cells.begin(), _cells.end()}, {.view = view, .spacing = ROW_HEIGHT, .visibility = view});
    layOutCells();

    _selectLine = addImage(*this, atlas, layout.selectLine);
    _selectLine->alignPivot();
    _selectLine->setTouchable(false);
    // `frame` copies a cell's position, so the line has to live in the same scrolled space as the
    // cells.
    _scroll->addSp(_selectLine);

    // `_tabs` keeps the order of `layout.tabs`; `open` and `setFilter` pair the two by index.
    for (const Tab& tab : layout.tabs) _tabs.push_back(addButton(*this, atlas, tab.picture, tab.at));
    setVisible(false);
}

void EqpGrid::open() {
    // Ends what an earlier `open` armed, or a tab would run its handler twice per tap.
    close();
    setVisible(true);
    setFilter(_filter);
    _scroll->init(true, [this](std::size_t index) { onCellTap.emit(cell(index)); });
    _armed.everyFrame([this] { blink(); });
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->onTrigger.connect(_armed, [this, i] {
            setFilter(layoutOf(_inventory).tabs[i].part);
            _scroll->update();
            onFilter.emit();
        });
    }
}

void EqpGrid::close() {
    _armed.clear();
    _scroll->destroy();
}

void EqpGrid::setFilter(std::optional<rules::Part> part) {
    _filter = part;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const Tab& tab = layoutOf(_inventory).tabs[i];
        _tabs[i]->setFaces(faceOf(tab, tab.part == part ? ACTIVE : UP), faceOf(tab, PRESSED));
    }
}

void EqpGrid::layOutCells() {
    const Layout& layout = layoutOf(_inventory);
    const int owned = EqpMgr::slots(_inventory);
    const int shown = inWholeRows(owned, layout.columns);
    // With 25 slots and 3 columns, 27 cells show and the last two are locked; cell 26 stands at 2
    // * 98 = 196 across and 8 * 98 = 784 down.
    for (int i = 0; const auto& cell : _cells) {
        // Hidden cells wait in the first row, where they add nothing to the scroll range.
        const int row = i < shown ? i / layout.columns : 0;
        cell->setPosition(i % layout.columns * layout.columnWidth, row * ROW_HEIGHT);
        cell->setVisible(i < shown);
        cell->setLocked(i >= owned);
        ++i;
    }
    _scroll->update(false);
}

void EqpGrid::fill(const EqpPtr& target, const EqpList& chosen) {
    const EqpList items = EqpMgr::getInstance().getSorted(_inventory, _filter, target);
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        _cells[i]->setEqpData(i < items.size() ? items[i] : nullptr);
        _cells[i]->update();
        _cells[i]->setSelect(std::ranges::find(chosen, _cells[i]->eqpData()) != chosen.end());
    }
}

void EqpGrid::update() {
    for (const auto& cell : _cells) cell->update();
}

// `fill` packs the items from the first cell on, so their count gives the last row. With 7 items
// in 3 columns that is row 2, at 196: a `scrollY` of -150 leaves it at 46, less than a row from
// the top, and the list jumps back, while -98 changes nothing.
void EqpGrid::bringItemsIntoView() {
    const auto items = std::ranges::count_if(_cells, [](const auto& cell) { return cell->eqpData() != nullptr; });
    const int columns = layoutOf(_inventory).columns;
    const int lastRow = inWholeRows(static_cast<int>(items), columns) / columns - 1;
    if (lastRow * ROW_HEIGHT + _scroll->scrollY() < ROW_HEIGHT) _scroll->update();
}

void EqpGrid::frame(const GameEqpSlot* cell) {
    _selectLine->setVisible(cell != nullptr);
    if (cell) _selectLine->setPosition(cell->position());
}

// The phase needs about 80 frames from -1 to 3, and the 20 between 0 and 1 show as a fade. One
// phase serves all cells, so they blink in step.
void EqpGrid::blink() {
    if (_blinkPhase < BLINK_LOW || _blinkPhase > BLINK_HIGH) _blinkStep = -_blinkStep;
    _blinkPhase += _blinkStep;
    for (const auto& cell : _cells) cell->setUsedAlpha(_blinkPhase);
}

}  // namespace game
