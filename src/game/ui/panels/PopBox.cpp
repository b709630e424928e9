/*
 * Shows the player's chests in a scrolling grid, with a counter and a button that opens them all.
 * The grid is drawn on first use and refilled from `DataMgr` on each `init`; `afterOpenBox` then
 * puts the rewards on the tiles.
 */
#include "game/ui/panels/PopBox.h"

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/SlotNumObj.h"
#include "game/screens/InGame.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/panels/PopBoxSlot.h"
#include "game/ui/shop/Purchase.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

constexpr int COLUMNS = 4;
constexpr double CELL_STEP = 98;
/// The first cell's centre.
constexpr Point GRID_AT{252, 155};
constexpr Rect VIEW{-47, -47, 500, 235};
constexpr Point COUNTER_AT{490, 298};
constexpr double IDLE_ALPHA = 0.3;

void openAll() {
    // With no chests, neither the request nor the click sound is made.
    if (DataMgr::getInstance().getBoxDataNum() == 0) return;
    ConnectMgr::getInstance().openBox();
    playSound(SOUND_CLICK);
}

}  // namespace

void PopBox::drawGrid() {
    drawFrame("boxTxt", Foot::Right);
    _openAllBtn = addFootButton("allOpenBtnTxt", Foot::Left);
    for (int i = 0; i < rules::SLOT_BOX_MAX; ++i) _slots.push_back(std::make_shared<PopBoxSlot>());
    _grid = board().place<ScrollSprite>(GRID_AT);
    _grid->setName("chestGrid");
    _grid->initData({_slots.begin(), _slots.end()}, {.view = VIEW, .spacing = CELL_STEP, .visibility = VIEW});
    for (int i = 0; i < rules::SLOT_BOX_MAX; ++i) {
        // Fills row by row: chest 5 is in row 1, column 1, at (98, 98).
        const auto [row, column] = std::div(i, COLUMNS);
        _slots[i]->setName(fmt::format("chest{}", i));
        _slots[i]->setPosition(column * CELL_STEP, row * CELL_STEP);
    }
    _grid->update(false);
    _counter = board().place<SlotNumObj>(COUNTER_AT, SlotNumObj::Kind::Small);
    _counter->setName("chestCounter");
}

void PopBox::initBoxAll() {
    if (!isDrawn()) drawGrid();
    const DataMgr& data = DataMgr::getInstance();
    for (int i = 0; i < rules::SLOT_BOX_MAX; ++i) {
        _slots[i]->setLocked(i >= data.slotBox);
        // Bounded by both numbers, so no chest lands on a locked tile or is read past the end.
        if (i < std::min(data.slotBox, data.getBoxDataNum())) _slots[i]->setBox(data.getBoxData()[i]);
    }
    showCount(data.getBoxDataNum());
}

void PopBox::showCount(int held) {
    _counter->updateSlotNum(fmt::format("{}/{}", held, DataMgr::getInstance().slotBox));
    _openAllBtn->setTouchable(held > 0);
    _openAllBtn->setAlpha(held > 0 ? 1 : IDLE_ALPHA);
}

void PopBox::init() {
    // Must come first, since it creates the counter, button and grid used below.
    initBoxAll();
    open();
    _counter->init([] { offerMoreSlots(rules::Storage::Chests); });
    _openAllBtn->onTrigger.connect(armed(), openAll);
    _grid->init();
}

void PopBox::afterOpenBox(const std::vector<BoxReward>& rewards) {
    // The rewards may arrive when there is nothing drawn to show them on.
    if (!isDrawn()) return;
    playSound(SOUND_DRAW);
    for (std::size_t i = 0; i < std::min(rewards.size(), _slots.size()); ++i) _slots[i]->setRewardItem(rewards[i]);
    // All chests are now open, so this also disables the button.
    showCount(0);
    _game.getCustomPopup<TopInter>().hideBoxEff();
    _game.getScreen<InGame>().updateLeftBtnNewMark();
}

void PopBox::afterExSlot() {
    if (isDrawn()) initBoxAll();
}

void PopBox::hide() {
    Popup::hide();
    if (!isDrawn()) return;
    _grid->destroy();
    _counter->hide();
    for (const auto& slot : _slots) slot->hide();
}

void PopBox::destroy() {
    hide();
    freeDrawings();
    // `drawGrid` appends its tiles, so old ones left here would come before the new.
    _slots.clear();
    _grid.reset();
    _counter.reset();
    _openAllBtn.reset();
}

}  // namespace game
