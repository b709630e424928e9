/*
 * Draws, sells and enhances items, and opens chests. Requests name an owned item by its idx, and
 * findOwned also demands that it lies in the inventory the request gave. enhanceItem takes
 * materials out of the account before its last checks, so an account must not be kept once a
 * refusal has been thrown.
 */
#include <algorithm>

#include "service/Loot.h"
#include "service/Wire.h"
#include "service/actions/Action.h"

namespace service {
namespace {

// Indexed by rules::indexOf, so the order must be that of the currencies.
constexpr std::array DRAW_REFUSAL_BY_CURRENCY{NO_GOLD_TO_DRAW, NO_ENERGY_TO_DRAW, NO_JEWELS};

std::vector<Item>::iterator findOwned(Account& account, rules::Inventory inventory, int idx) {
    const auto item = std::ranges::find(account.items, idx, &Item::idx);
    if (item == account.items.end() || item->inventory() != inventory) throw OUT_OF_STEP;
    return item;
}

Item takeOwned(Account& account, rules::Inventory inventory, int idx) {
    const auto place = findOwned(account, inventory, idx);
    // Copied before the erase, which ends the life of the element.
    const Item item = *place;
    account.items.erase(place);
    return item;
}

}  // namespace

Json drawItems(const Call& call) {
    Account& account = call.account;
    const rules::Draw draw = wellFormed(rules::Draw::parse(call.request.text("buy_type")));
    // Checked before a coupon or the price is taken.
    if (account.freeSlots(draw.inventory) < draw.count()) throw NO_ROOM;

    int& coupons = account.coupons[rules::Coupon{draw.inventory, draw.currency}.index()];
    // A coupon counts for one inventory and currency, and pays for a single draw only; a draw of
    // five costs its price even when coupons are left.
    if (!draw.five && coupons > 0) {
        --coupons;
    } else {
        pay(account, draw.price(), DRAW_REFUSAL_BY_CURRENCY[rules::indexOf(draw.currency)]);
    }

    Json rows = Json::array();
    for (int i = 0; i < draw.count(); ++i) rows.push_back(rowOf(account.add(rollDraw(draw, call.dice))));
    return {{"buy_type", draw.code()}, {"item_list", rows}};
}

Json sellItem(const Call& call) {
    const std::string& key = call.request.text("sell_type");
    const Item item = takeOwned(call.account, wellFormed(rules::parseInventory(key)), call.request.integer("sell_idx"));
    credit(call.account.gold, rules::sellPrice(item.code.grade, item.level()));
    return {{"sell_type", key}, {"sell_idx", item.idx}};
}

Json enhanceItem(const Call& call) {
    Account& account = call.account;
    const std::string& key = call.request.text("upg_type");
    const rules::Inventory inventory = wellFormed(rules::parseInventory(key));
    const std::vector<int> materials = call.request.integers("mat_idx_list");
    // A copy, since taking materials out below shifts the items and would leave an iterator or
    // reference invalid.
    const Item target = *findOwned(account, inventory, call.request.integer("upg_idx"));
    if (materials.empty() || target.level() >= rules::EQP_MAX_LV) throw OUT_OF_STEP;

    int price = 0;
    int exp = 0;
    for (const int idx : materials) {
        const Item material = takeOwned(account, inventory, idx);
        // The target cannot feed itself, and materials must be of its part. An idx listed twice is
        // refused by takeOwned, as the first round has already removed that item.
        if (idx == target.idx || material.code.part != target.code.part) throw OUT_OF_STEP;
        price += rules::materialPrice(material.code.grade);
        exp += rules::materialExp(material.code.grade, material.level());
    }
    pay(account, {rules::Currency::Gold, price}, NO_GOLD);

    const EnhanceLuck luck = rollEnhanceLuck(call.dice);
    const int expToTop = rules::eqpLevelStart(target.code.grade, rules::EQP_MAX_LV) - target.exp;
    // The division rounds down, and experience beyond the top level is lost: 200 at 150 percent
    // makes 300, but with 120 left to the top only 120 is gained.
    const int gained = std::min(exp * luck.expPercent / 100, expToTop);
    // Looked up afresh, because the target's place may have changed.
    findOwned(account, inventory, target.idx)->exp += gained;
    // These quests look at the items owned now, so a clear has to be noted before the item is sold
    // or used up.
    rememberClears(account, inventory == rules::SLOT_EQP ? rules::QUEST_UPG_EQP : rules::QUEST_UPG_WEA);

    return {{"upg_type", key},
            {"succ_mode", luck.name},
            {"upg_idx", target.idx},
            {"upg_exp", gained},
            {"mat_idx_list", materials}};
}

Json openChests(const Call& call) {
    Account& account = call.account;
    if (account.chests.empty()) throw OUT_OF_STEP;

    Json rewards = Json::array();
    // The chests leave the account before the first is rolled. Each roll is given the account with
    // the earlier rewards already in it.
    for (const rules::Chest chest : std::exchange(account.chests, {})) {
        const auto reward = rollChest(chest, account, call.dice);
        if (const auto* money = std::get_if<rules::Price>(&reward)) {
            credit(account.balance(money->currency), money->amount);
            // Money is worded as a string, the currency's letter followed by the amount, while an
            // item is a whole row; both kinds share one array.
            rewards.push_back(rules::letterOf(money->currency) + std::to_string(money->amount));
        } else {
            rewards.push_back(rowOf(account.add(std::get<Item>(reward))));
        }
    }
    return {{"reward_arr", rewards}};
}

}  // namespace service
