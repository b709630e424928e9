#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/Currency.h"
#include "rules/Equipment.h"

namespace rules {

/// The price of each draw card: normal, high and top grade, each single and then five at once.
inline constexpr std::array<Price, 6> DRAW_PRICE{{
    {Currency::Gold, 1500},
    {Currency::Gold, 6000},
    {Currency::Energy, 300},
    {Currency::Energy, 1200},
    {Currency::Jewel, 100},
    {Currency::Jewel, 400},
}};

/// One of the twelve equipment draws. The currency is also its tier: gold normal, energy high, jewels top grade.
struct Draw {
    Inventory inventory = SLOT_EQP;
    Currency currency = Currency::Gold;
    bool five = false;

    /// The draw on card 0 to 5 of an inventory's shop tab.
    static constexpr Draw onCard(Inventory inventory, int card) {
        return {inventory, CURRENCIES.at(static_cast<std::size_t>(card / 2)), card % 2 == 1};
    }
    /// Reads a draw code such as "eqp_g" or "wea_j5".
    static std::optional<Draw> parse(std::string_view code);
    std::string code() const;
    /// The index into `DRAW_PRICE` and the draw titles.
    constexpr std::size_t card() const { return 2 * indexOf(currency) + (five ? 1 : 0); }
    constexpr int count() const { return five ? 5 : 1; }
    constexpr Price price() const { return DRAW_PRICE[card()]; }
    bool operator==(const Draw&) const = default;
};

/// A free single draw.
struct Coupon {
    Inventory inventory = SLOT_EQP;
    Currency currency = Currency::Gold;

    /// The position in `COUPONS`.
    constexpr std::size_t index() const { return 3 * indexOf(inventory) + indexOf(currency); }
    /// Its counter's name on the wire, "free_ge" to "free_jw".
    std::string key() const;
    bool operator==(const Coupon&) const = default;
};

inline constexpr std::array<Coupon, 6> COUPONS{{
    {SLOT_EQP, Currency::Gold},
    {SLOT_EQP, Currency::Energy},
    {SLOT_EQP, Currency::Jewel},
    {SLOT_WEA, Currency::Gold},
    {SLOT_WEA, Currency::Energy},
    {SLOT_WEA, Currency::Jewel},
}};

/// A card of the shop's gold tab: its price, and the range of the gold that it pays.
struct GoldOffer {
    Price price;
    int minGold;
    int maxGold;
};

inline constexpr std::array<GoldOffer, 4> GOLD_OFFERS{{
    {{Currency::Jewel, 10}, 3'000, 30'000},
    {{Currency::Jewel, 500}, 400'000, 400'000},
    {{Currency::Jewel, 50}, 40'000, 40'000},
    {{Currency::Energy, 100}, 10'000, 10'000},
}};

/// Consumable items by slot; the only one is the meat.
inline constexpr int ITEM_SLOT_NUM = 1;
inline constexpr int ITEM_MEAT = 0;
inline constexpr std::array<Price, ITEM_SLOT_NUM> ITEM_PRICE{{{Currency::Gold, 2000}}};
inline constexpr int ITEM_BUY_MAX_NUM = 99;

/// The three capacities that jewels can expand: "eqp", "wea" and "box" on the wire.
enum class Storage { Armour, Weapons, Chests };
inline constexpr auto STORAGES = allOf<Storage, 3>();

inline constexpr int SLOT_EQP_MAX = 100;
inline constexpr int SLOT_WEA_MAX = 100;
inline constexpr int SLOT_BOX_MAX = 40;
inline constexpr int SLOT_EQP_EX_PRICE = 100;
inline constexpr int SLOT_WEA_EX_PRICE = 100;
inline constexpr int SLOT_BOX_EX_PRICE = 200;

/// How a capacity starts and grows.
struct StorageRule {
    std::string_view key;
    int initial;
    int step;
    int max;
    int jewelPrice;

    constexpr bool canExpand(int capacity) const { return capacity <= max - step; }
};

inline constexpr std::array<StorageRule, STORAGES.size()> STORAGE_RULES{{
    {"eqp", 20, 5, SLOT_EQP_MAX, SLOT_EQP_EX_PRICE},
    {"wea", 20, 5, SLOT_WEA_MAX, SLOT_WEA_EX_PRICE},
    {"box", 8, 4, SLOT_BOX_MAX, SLOT_BOX_EX_PRICE},
}};

constexpr const StorageRule& ruleOf(Storage storage) {
    return STORAGE_RULES[indexOf(storage)];
}
constexpr Storage storageOf(Inventory inventory) {
    return inventory == SLOT_EQP ? Storage::Armour : Storage::Weapons;
}
std::optional<Storage> parseStorage(std::string_view key);

}  // namespace rules
