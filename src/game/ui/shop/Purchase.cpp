/*
 * Works out the next level's price and answers whether a purchase may be sent. The `nextStep`
 * overloads read the current level from `DataMgr`, and their result goes to `checkStep`. Each
 * check returns true silently, or shows a message and returns false, so a caller needs no message
 * of its own.
 */
#include "game/ui/shop/Purchase.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

// With a top level of 10, level 9 keeps its price and level 10 loses it. Callers work out the
// price before this test, so the price lookups are also made at the top level.
UpgradeStep stepBelow(int topLevel, int level, rules::Price price) {
    return {level, level < topLevel ? std::optional(price) : std::nullopt};
}

bool refuse(Msg reason) {
    showMessage(reason);
    return false;
}

}  // namespace

UpgradeStep nextStep(rules::Upgrade upgrade) {
    const int level = DataMgr::getInstance().getRaukUpLv(upgrade);
    return stepBelow(rules::upgradeMaxLevel(upgrade), level,
                     rules::priceBySign(DataMgr::getRaukUpgPrice(upgrade, level)));
}

UpgradeStep nextStep(rules::Skill skill) {
    const int level = DataMgr::getInstance().getSkillLv(skill);
    return stepBelow(DataMgr::SKILL_MAX_LV, level, rules::priceBySign(DataMgr::getSkillUpgPrice(level)));
}

UpgradeStep nextStep(rules::ShopBuff buff) {
    const int level = DataMgr::getInstance().getShopBuffLv(buff);
    // A buff's price is a bare amount in jewels, while the other two overloads get their currency
    // from `priceBySign`.
    return stepBelow(DataMgr::SHOP_BUFF_MAX_LV, level, {rules::Currency::Jewel, DataMgr::getShopBuffUpgPrice(level)});
}

bool checkFunds(rules::Price price) {
    if (price.currency == rules::Currency::Energy || DataMgr::getInstance().canAfford(price)) return true;
    return refuse(price.currency == rules::Currency::Gold ? Msg::NotEnoughGoldCharge : Msg::NotEnoughJewelCharge);
}

bool checkStep(const UpgradeStep& step) {
    // An absent price means the top level, so the player hears about the level and not about
    // money.
    return step.price ? checkFunds(*step.price) : refuse(Msg::MaxLevel);
}

bool checkRoom(rules::Draw draw) {
    const Room room = EqpMgr::getInstance().roomFor(draw.inventory, draw.count());
    if (room == Room::Enough) return true;
    if (room == Room::BeyondLimit) return refuse(Msg::MaxSlotNum);
    return refuse(draw.inventory == rules::SLOT_EQP ? Msg::BuyEqpNotEnoughtSlot : Msg::BuyWeaNotEnoughtSlot);
}

void offerMoreSlots(rules::Storage storage) {
    // By `rules::Storage`.
    constexpr Msg OFFERS[] = {Msg::ExEqpSlotNum, Msg::ExWeaSlotNum, Msg::ExBoxSlotNum};
    const bool canGrow = rules::ruleOf(storage).canExpand(DataMgr::getInstance().capacity(storage));
    // `OFFERS` must keep the order of `rules::Storage`, or the player is offered slots for another
    // storage.
    showMessage(canGrow ? OFFERS[rules::indexOf(storage)] : Msg::MaxSlotNum);
}

}  // namespace game
