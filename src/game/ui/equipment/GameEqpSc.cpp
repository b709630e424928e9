/*
 * Drives the inventory: it switches between the armour and weapon pages and turns taps into a
 * selection, a sale or an enhancement. Outside enhance mode a tap selects an item and the bar
 * offers what can be done with it; in that mode `_selected` stays the target, and taps add or
 * remove entries of `_materials`. The screen is told of these changes and calls back
 * `updateEqpObj` when the page needs filling. `_armed` holds the handlers of the open page, and
 * `close` drops them before another opens.
 */
#include "game/ui/equipment/GameEqpSc.h"

#include "game/Layout.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/SlotNumObj.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "game/ui/equipment/EqpActionBar.h"
#include "game/ui/equipment/EqpGrid.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "game/ui/equipment/GameEqpSlot.h"
#include "game/ui/shop/Purchase.h"

namespace game {
namespace {

using enum UpgBtn::Kind;
using enum EqpHint;

constexpr Text MATERIAL_COUNT{"({}개. EXP: {})", "({}num. EXP: {})", "({}個. EXP: {})"};

/// What feeding some items to another costs and gives.
struct Feed {
    int price = 0;
    int exp = 0;
};

Feed feedOf(const EqpList& materials) {
    Feed feed;
    for (const EqpPtr& material : materials) {
        feed.price += EqpMgr::getUpgMatPrice(*material);
        feed.exp += EqpMgr::getUpgMatExp(*material);
    }
    return feed;
}

}  // namespace

GameEqpSc::GameEqpSc(InGame& lobby, GameEqpInter& screen) : _lobby(lobby), _screen(screen) {
    const auto rightEdge = place<Sprite>(rightAligned({}));
    for (const rules::Inventory inventory : {rules::SLOT_EQP, rules::SLOT_WEA})
        _grids[rules::indexOf(inventory)] = rightEdge->add<EqpGrid>(inventory);
    _bar = rightEdge->add<EqpActionBar>();
    setVisible(false);
}

void GameEqpSc::init(rules::Inventory inventory) {
    // Choosing the open page again changes nothing; after `hide` the pointer is null, so the same
    // page opens anew.
    if (_page == &grid(inventory)) return;
    close();
    for (const auto& each : _grids) each->setVisible(false);
    _page = &grid(inventory);
    _page->open();
    hideSelect();
    updateEqpObj();

    _page->onCellTap.connect(_armed, [this](GameEqpSlot& cell) { tapCell(cell); });
    _page->onFilter.connect(_armed, [this] { changeFilter(); });
    _bar->counter().init([inventory] { offerMoreSlots(rules::storageOf(inventory)); });
    for (const UpgBtn::Kind kind : UpgBtn::KINDS)
        _bar->button(kind).onTrigger.connect(_armed, [this, kind] { act(kind); });
    setVisible(true);
}

void GameEqpSc::hide() {
    close();
    for (const auto& each : _grids) each->setFilter({});
}

void GameEqpSc::close() {
    // `_page` becomes null before `setUpgMode` runs, so that its call back to `updateEqpObj` does
    // nothing instead of filling the page being closed.
    if (_page) std::exchange(_page, nullptr)->close();
    _armed.clear();
    _bar->counter().hide();
    if (!_enhancing) return;
    hideSelect();
    _screen.setUpgMode(false);
}

void GameEqpSc::update() {
    if (_page) _page->update();
}

void GameEqpSc::updateEqpObj() {
    if (!_page) return;
    _page->fill(_enhancing ? _selected : nullptr, _materials);
    updateCounter();
}

void GameEqpSc::updateCounter() {
    const rules::Inventory inventory = _page->inventory();
    _bar->counter().updateSlotNum(
        fmt::format("{}/{}", EqpMgr::getInstance().count(inventory), EqpMgr::slots(inventory)));
}

void GameEqpSc::hideSelect() {
    _selected.reset();
    _enhancing = false;
    _materials.clear();
    for (const auto& each : _grids) each->frame(nullptr);
    _bar->offer({});
    _screen.showDesc(DESC_NONE);
}

void GameEqpSc::tutoSelectEqp() {
    if (_page == &grid(rules::SLOT_EQP)) tapCell(_page->cell(0));
}

void GameEqpSc::afterExSlot(rules::Inventory inventory) {
    // This may be the page that isn't showing, so its cells are laid out either way, while the
    // counter belongs to the open page.
    grid(inventory).layOutCells();
    if (_page) updateCounter();
}

void GameEqpSc::changeFilter() {
    updateEqpObj();
    playSound(SOUND_CLICK);
    // In enhance mode the target and the chosen materials stay, also those that the filter hides:
    // they still count towards the price.
    if (_enhancing) return;
    hideSelect();
    _screen.hideSelectEqp();
}

// An empty cell does nothing but click in enhance mode, which keeps null out of `_materials`;
// `feedOf` dereferences its entries.
void GameEqpSc::tapCell(GameEqpSlot& cell) {
    if (!_enhancing)
        select(cell);
    else if (cell.eqpData())
        toggleMaterial(cell);
    playSound(SOUND_CLICK_S);
}

void GameEqpSc::select(const GameEqpSlot& cell) {
    hideSelect();
    // An item under the lock lies beyond the slots owned: it can't be picked to sell, enhance or wear.
    _selected = cell.locked() ? nullptr : cell.eqpData();
    if (_selected) {
        const bool worn = DataMgr::getInstance().isEquipped(_selected);
        _page->frame(&cell);
        // An item at its top level gets `BTN_EVOL` in place of `BTN_UPG`, and a worn one can be
        // taken off but not sold.
        _bar->offer({EqpMgr::isMaxLv(*_selected) ? BTN_EVOL : BTN_UPG, worn ? BTN_REMOVE : BTN_SELL});
        _bar->button(BTN_SELL).updatePrice(EqpMgr::getSellPrice(*_selected));
        _screen.showDesc(worn ? DESC_USED : DESC_EQP);
    }
    _screen.selectHandler(_selected);
}

void GameEqpSc::act(UpgBtn::Kind kind) {
    switch (kind) {
        case BTN_UPG:
            enterEnhanceMode();
            playSound(SOUND_CLICK);
            break;
        case BTN_UPG_PROC:
            startEnhancement();
            playSound(SOUND_CLICK);
            break;
        case BTN_EVOL: showMessage(Msg::MaxLevel); break;
        case BTN_CANCEL:
            hideSelect();
            _screen.hideSelectEqp();
            playSound(SOUND_CANCEL);
            break;
        case BTN_SELL:
            // `BTN_SELL` shows just while an item is selected, so `_selected` isn't null here.
            showMessage(Msg::SellEqpConfirm, {.item = _selected, .amount = EqpMgr::getSellPrice(*_selected)});
            playSound(SOUND_CLICK);
            break;
        case BTN_REMOVE:
            _lobby.removeRaukEqp();
            playSound(SOUND_CANCEL);
            break;
    }
}

void GameEqpSc::enterEnhanceMode() {
    // The flag has to be set before `setUpgMode`, which refills the page by it.
    // `bringItemsIntoView` has to come after that, since it counts the items in the refilled
    // cells.
    _enhancing = true;
    _page->frame(nullptr);
    _bar->offer({BTN_UPG_PROC, BTN_CANCEL});
    _screen.setUpgMode();
    _page->bringItemsIntoView();
    showMaterials();
}

void GameEqpSc::toggleMaterial(GameEqpSlot& cell) {
    // The erase does the test too: a count of 0 means that the item wasn't chosen, and it is
    // added.
    const bool wasChosen = std::erase(_materials, cell.eqpData()) > 0;
    if (!wasChosen) _materials.push_back(cell.eqpData());
    cell.setSelect(!wasChosen);
    showMaterials();
}

void GameEqpSc::showMaterials() {
    const Feed feed = feedOf(_materials);
    _bar->button(BTN_UPG_PROC).updatePrice(feed.price);
    _screen.setInfo(StatusSp::STATUS_UPG, nullptr, feed.exp);
    const std::string count = _materials.empty() ? "" : MATERIAL_COUNT.format(_materials.size(), feed.exp);
    _screen.showDesc(DESC_UPG, fmt::format("<font color='#ff0000'>{}</font>", count));
}

// With nothing chosen the price is 0, so the gold check passes and the message about materials
// appears. Sending the request doesn't leave enhance mode; the screen's `afterUpgEqp` does that.
void GameEqpSc::startEnhancement() {
    const Feed feed = feedOf(_materials);
    if (feed.price > DataMgr::getInstance().getGold())
        showMessage(Msg::NotEnoughGoldCharge);
    else if (_materials.empty())
        showMessage(Msg::NotEnoughMat);
    else
        ConnectMgr::getInstance().upgEqp(*_selected, _materials, feed.price, feed.exp);
}

}  // namespace game
