/*
 * Handles a player's purchases: gold, meat, storage slots and level upgrades. Each handler picks
 * an entry or level from the request, takes the price from the rules, calls pay with the error
 * that fits the currency, and only then hands over the goods and builds the reply. The upgrade
 * handlers differ just in key prefix, level array and price function, and share raiseLevel for the
 * rest.
 */
#include <span>

#include "service/Loot.h"
#include "service/actions/Action.h"

namespace service {
namespace {

using rules::Currency;

/// The number in a key such as "gold2", which must be below `count`.
std::size_t numberAfter(const std::string& prefix, const std::string& key, std::size_t count) {
    // Comparing whole keys instead of parsing digits means "gold02", "gold" and "gold2x" all end
    // in MALFORMED.
    for (std::size_t number = 0; number < count; ++number) {
        if (key == prefix + std::to_string(number)) return number;
    }
    throw MALFORMED;
}

/// Buys the next level of one of `levels`. `priceOf` gives an amount of 0 at the top level.
Json raiseLevel(const Call& call, const std::string& prefix, std::span<int> levels,
                rules::Price (*priceOf)(int index, int level)) {
    const int index = call.request.integer(prefix + "_idx", 0, static_cast<int>(levels.size()) - 1);
    // A reference into the account's own array, so the increment in the reply below is what stores
    // the new level. With 3 stored and 3 in the request, the reply carries 4.
    int& level = levels[static_cast<std::size_t>(index)];
    const rules::Price price = priceOf(index, level);
    // A player who sees another level than ours has agreed to another price.
    if (call.request.integer(prefix + "_lv") != level || price.amount == 0) throw OUT_OF_STEP;
    pay(call.account, price, price.currency == Currency::Gold ? NO_GOLD : NO_JEWELS_TO_UPGRADE);
    return {{prefix + "_idx", index}, {prefix + "_lv", ++level}};
}

}  // namespace

Json exchangeForGold(const Call& call) {
    const rules::GoldOffer& offer =
        rules::GOLD_OFFERS[numberAfter("gold", call.request.text("charge_type"), rules::GOLD_OFFERS.size())];
    pay(call.account, offer.price, offer.price.currency == Currency::Energy ? NO_ENERGY : NO_JEWELS);
    // The roll comes after payment, and the reply gives the gold won by this roll, not the new
    // balance.
    const int gold = rollGold(offer, call.dice);
    credit(call.account.gold, gold);
    return {{"charge_amount", gold}};
}

Json buyMeat(const Call& call) {
    const std::string& key = call.request.text("buy_type");
    const rules::Price each = rules::ITEM_PRICE[numberAfter("item", key, rules::ITEM_PRICE.size())];
    const int count = call.request.integer("buy_cnt", 1, rules::ITEM_BUY_MAX_NUM);
    pay(call.account, {each.currency, each.amount * count}, each.currency == Currency::Gold ? NO_GOLD : NO_JEWELS);
    credit(call.account.meat, count);
    // Unlike the gold reply, "cnt" is the total meat now held, not the number bought.
    return {{"buy_type", key}, {"cnt", call.account.meat}};
}

Json expandSlots(const Call& call) {
    const std::string& key = call.request.text("slot_type");
    const rules::Storage storage = wellFormed(rules::parseStorage(key));
    const rules::StorageRule& rule = rules::ruleOf(storage);
    int& capacity = call.account.capacity(storage);
    // Checked before pay, so a storage that cannot grow costs nothing.
    if (!rule.canExpand(capacity)) throw NO_ROOM;
    pay(call.account, {Currency::Jewel, rule.jewelPrice}, NO_JEWELS);
    capacity += rule.step;
    return {{"slot_type", key}};
}

Json upgradeUnit(const Call& call) {
    return raiseLevel(call, "raukup", call.account.upgradeLevels, [](int index, int level) {
        return rules::priceBySign(rules::upgradePrice(static_cast<rules::Upgrade>(index), level));
    });
}

Json upgradeSkill(const Call& call) {
    // The index is ignored: every skill at the same level has the same price.
    return raiseLevel(call, "skill", call.account.skillLevels,
                      [](int, int level) { return rules::priceBySign(rules::skillPrice(level)); });
}

Json upgradeBoost(const Call& call) {
    return raiseLevel(call, "buff", call.account.boostLevels, [](int, int level) {
        return rules::Price{Currency::Jewel, rules::shopBuffPrice(level)};
    });
}

}  // namespace service
