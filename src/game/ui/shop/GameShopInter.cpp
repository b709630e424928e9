/*
 * Sets up the shop's five tabs and turns a tap on a card into the right next step. Draws and gold
 * ask for confirmation, items open their own popup, buffs go straight to the service, and free
 * offers open an offerwall or a message. A card's index is its only identity here, so the order of
 * cards must agree with the rules' tables and with `CardFace`.
 */
#include "game/ui/shop/GameShopInter.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Widgets.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "game/ui/shop/PopBuy.h"
#include "game/ui/shop/Purchase.h"

namespace game {
namespace {

using rules::indexOf;

constexpr double FIRST_LABEL_X = 35;
constexpr double LABEL_X = 45;
constexpr Point NEW_MARK_AT{122, 54};

/// The cards of the free tab.
enum FreeOffer { TNK_WALL, ADPOP_WALL, NAS_WALL, REVIEW, FREE_OFFER_NUM };

void offerDraw(rules::Inventory inventory, int card) {
    const rules::Draw draw = rules::Draw::onCard(inventory, card);
    // Only asks for confirmation; the draw travels with the message, which needs it to know what
    // was confirmed.
    if (checkRoom(draw)) showMessage(Msg::BuyEqpConfirm, {.draw = draw});
}

void upgShopBuff(rules::ShopBuff buff) {
    // The price is read without a test of its own, so `checkStep` has to have refused a step at
    // the top level, which carries none.
    if (const UpgradeStep step = nextStep(buff); checkStep(step))
        ConnectMgr::getInstance().upgShopBuff(buff, step.level, step.price->amount);
}

void offerGold(int card) {
    const bool forEnergy = rules::GOLD_OFFERS.at(card).price.currency == rules::Currency::Energy;
    showMessage(forEnergy ? Msg::ShopGoldEnergyConfirm : Msg::ShopGoldJewelConfirm, {.card = card});
}

void openFreeOffer(int card) {
    OfferwallMgr& walls = OfferwallMgr::getInstance();
    switch (card) {
        case TNK_WALL: return walls.showTNK();
        case ADPOP_WALL: return walls.showAdpop();
        case NAS_WALL: return walls.openNas(SaveMgr::getInstance().custnoText());
        default: return showMessage(Msg::ShopFreeGoogle);
    }
}

}  // namespace

GameShopInter::GameShopInter(Game& game) : _game(game) {
    const std::size_t draws = rules::DRAW_PRICE.size();
    // The tabs follow the order of `ShopTab`, since `selectMenu` casts a tab's position to it.
    addTab("drawETab", "drawETabTxt", FIRST_LABEL_X).addCards(CardKind::DrawE, draws, &game.getScreen<InGame>());
    addTab("drawWTab", "drawWTabTxt", LABEL_X).addCards(CardKind::DrawW, draws);
    addTab("itemTab", "itemTabTxt", LABEL_X).addCards(CardKind::Item, rules::ITEM_SLOT_NUM + rules::SHOP_BUFF_SLOT_NUM);
    addTab("goldTab", "goldTabTxt", LABEL_X).addCards(CardKind::Gold, rules::GOLD_OFFERS.size());
    addTab("freeTab", "freeTabTxt", LABEL_X).addCards(CardKind::Free, FREE_OFFER_NUM);

    // One index serves for both the mark and the tab. This holds because the two draw tabs are
    // added first, in the order of the inventories.
    for (std::size_t tab = 0; tab < _newMarks.size(); ++tab)
        _newMarks[tab] = addNewMark(tabButton(tab), Assets::getShop(), NEW_MARK_AT, _scope);
}

void GameShopInter::init(std::optional<ShopTab> tab) {
    open(indexOf(tab.value_or(selectMenu())));
}

void GameShopInter::refreshTab(std::size_t tab) {
    strip(tab).updateCards();
    // `REVIEW` is the last card, so hiding it shortens the strip from four cards to three and
    // leaves no gap.
    if (tab == indexOf(SELECT_FREE)) strip(tab).showCard(REVIEW, DataMgr::getInstance().google != 1);
    updateNewMark();
}

void GameShopInter::updateNewMark() {
    // All marks go off first, because several coupons can share an inventory. Setting a mark from
    // each coupon in turn would let an empty one put out the mark that another had lit.
    for (const auto& mark : _newMarks) mark->setVisible(false);
    for (const rules::Coupon coupon : rules::COUPONS)
        if (DataMgr::getInstance().getCoupons(coupon) > 0) _newMarks[indexOf(coupon.inventory)]->setVisible(true);
}

void GameShopInter::tapCard(int idx) {
    switch (selectMenu()) {
        case SELECT_DRAW_E: return offerDraw(rules::SLOT_EQP, idx);
        case SELECT_DRAW_W: return offerDraw(rules::SLOT_WEA, idx);
        case SELECT_ITEM:
            if (idx < rules::ITEM_SLOT_NUM) return _game.showCustomPopup<PopBuy>(idx);
            // Buff cards stand behind the items, so the first of them, at index `ITEM_SLOT_NUM`,
            // is buff 0. `afterUpgShopBuff` adds the same offset to get back from the buff to its
            // card.
            return upgShopBuff(rules::SHOP_BUFFS.at(idx - rules::ITEM_SLOT_NUM));
        case SELECT_GOLD: return offerGold(idx);
        case SELECT_FREE: return openFreeOffer(idx);
    }
}

void GameShopInter::afterUpgShopBuff(rules::ShopBuff buff, int level) {
    DataMgr::getInstance().setShopBuffLv(buff, level);
    showUpgrade(indexOf(SELECT_ITEM), rules::ITEM_SLOT_NUM + indexOf(buff));
}

}  // namespace game
