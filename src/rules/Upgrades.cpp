/*
 * Holds the value and price tables for research, skills and shop boosts, most of them computed at
 * compile time from step rules. Value tables have one entry more than there are levels to buy,
 * because level 0 has a value too. The public functions pick a table and read it through valueAt,
 * which clamps the level, or priceAt, which answers 0 outside the table.
 */
#include "rules/Upgrades.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

/// A value table that starts at `first` and grows by `step(level)` with each level.
template <int MaxLevel, class Step>
constexpr std::array<int, MaxLevel + 1> bySteps(int first, Step step) {
    // Only entry 0 receives the starting value; the loop fills the others as running totals.
    std::array<int, MaxLevel + 1> table{first};
    for (std::size_t level = 1; level < table.size(); ++level)
        table[level] = table[level - 1] + step(static_cast<int>(level));
    return table;
}

/// Every tenth level is bought with jewels and gives more than its neighbours.
constexpr bool isMilestone(int level) {
    // The level is the one being reached, so the milestones are 9, 19, 29 and so on.
    return level % 10 == 9;
}

constexpr int attackStep(int level) {
    // The base step grows by 5 every thirty levels. Level 39 has a base of 10, doubled to 20 as a
    // milestone.
    const int base = 5 * (level / 30 + 1);
    return isMilestone(level) ? 2 * base : base;
}

constexpr int defenceStep(int level) {
    constexpr std::array MILESTONE_STEP{2, 2, 2, 3, 3, 3, 5, 5, 5, 8};
    constexpr std::array PLAIN_STEP{1, 1, 2, 2, 2, 2, 3, 3, 3, 4};
    const auto decade = static_cast<std::size_t>(level / 10);
    if (isMilestone(level)) return MILESTONE_STEP[decade];
    // In the second decade odd levels give one more: level 11 adds 2, level 12 adds 1.
    return PLAIN_STEP[decade] + (decade == 1 ? level % 2 : 0);
}

constexpr int skillStep(int level) {
    // The last level, 49, is also a milestone, so it must be tested before the general rule.
    if (level == SKILL_MAX_LV) return 20;
    if (level == 40) return 15;
    return isMilestone(level) ? 10 : 5;
}

// Indexed by Upgrade, so the order must match the enum. Meat has its own shorter table and is
// handled before this one is read.
constexpr std::array RAUK_UPG_VALUE{
    bySteps<RAUK_UPG_MAX_LV>(0, attackStep),
    bySteps<RAUK_UPG_MAX_LV>(0, defenceStep),
    bySteps<RAUK_UPG_MAX_LV>(0, [](int level) { return 10 * attackStep(level); }),
};

// Entry L is the price of going from level L to L + 1. Gold prices run 200, 400 up to 1600 for
// level 8; level 9 costs 50 jewels, stored as -50. The gold total stands still at a milestone, so
// level 10 costs 1600 + 300 = 1900.
constexpr auto RAUK_UPG_PRICE = [] {
    std::array<int, RAUK_UPG_MAX_LV> table{};
    int gold = 0;
    int bought = 0;
    for (int& price : table) {
        const int decade = ++bought / 10;
        if (isMilestone(bought)) {
            price = -50 * (decade + 1);
        } else {
            gold += 200 + 100 * decade;
            price = gold;
        }
    }
    return table;
}();

// Level 19 reaches 10000 and level 20 reaches 11000, where the larger step begins.
constexpr auto MEAT_UPG_VALUE = bySteps<MEAT_UPG_MAX_LV>(500, [](int level) { return level < 20 ? 500 : 1000; });

constexpr auto UNIT_SKILL_PER = bySteps<SKILL_MAX_LV>(10, skillStep);
constexpr auto HEAVY_SKILL_PER =
    bySteps<SKILL_MAX_LV>(100, [](int level) { return level == 1 ? 15 : skillStep(level); });
// In the order of Skill: the first two skills share one table, the last two the other.
constexpr std::array SKILL_UPG_PER{UNIT_SKILL_PER, UNIT_SKILL_PER, HEAVY_SKILL_PER, HEAVY_SKILL_PER};

// clang-format off
constexpr std::array<int, MEAT_UPG_MAX_LV> MEAT_UPG_PRICE{
      500,  1000,  1500,  2000,  2500,  3000,  3500,  4000, -100,  5000,
     5500,  6000,  6500,  7000,  7500,  8000,  8500,  9000, -200, 10000,
    11000, 12000, 13000, 14000, 15000, 16000, 17000, 18000, -300, 19500,
    21000, 22500, 24000, 25500, 27000, 28500, 30000, 31500, -400, 33500,
    35500, 37500, 39500, 41500, 43500, 45500, 47500, 49500, -500,
};

constexpr std::array<int, SKILL_MAX_LV> SKILL_UPG_PRICE{
      300,   600,   900,  1200,  1500,  1800,  2100,  2400, -100,  3000,
     3600,  4200,  4800,  5400,  6000,  6600,  7200,  7800, -200,  9000,
    10000, 11000, 12000, 13000, 14000, 15000, 16000, 17000, -300, 19000,
    21000, 23000, 25000, 27000, 29000, 31000, 33000, 35000, -400, 38000,
    41000, 44000, 47000, 50000, 53000, 56000, 59000, 62000, -500,
};
// clang-format on

constexpr std::array<std::array<double, SHOP_BUFF_MAX_LV + 1>, SHOP_BUFF_SLOT_NUM> SHOP_BUFF_UPG_MUL{{
    {1, 1.5, 2, 2.5, 3},
    {1, 1.5, 2, 2.5, 3},
}};
constexpr std::array<int, SHOP_BUFF_MAX_LV> SHOP_BUFF_UPG_PRICE{300, 600, 1200, 2400};

template <class Table>
auto valueAt(const Table& table, int level) {
    return table[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

template <class Table>
int priceAt(const Table& table, int level) {
    // A price table is as long as its maximum level, so a fully upgraded level falls just outside
    // and costs 0.
    return level >= 0 && level < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(level)] : 0;
}

}  // namespace

int upgradeValue(Upgrade upgrade, int level) {
    if (upgrade == RAUK_UPG_MEAT) return valueAt(MEAT_UPG_VALUE, level);
    return valueAt(RAUK_UPG_VALUE.at(indexOf(upgrade)), level);
}

int upgradePrice(Upgrade upgrade, int level) {
    return upgrade == RAUK_UPG_MEAT ? priceAt(MEAT_UPG_PRICE, level) : priceAt(RAUK_UPG_PRICE, level);
}

int skillPercent(Skill skill, int level) {
    return valueAt(SKILL_UPG_PER.at(indexOf(skill)), level);
}

int skillPrice(int level) {
    return priceAt(SKILL_UPG_PRICE, level);
}

double shopBuffMultiplier(ShopBuff buff, int level) {
    return valueAt(SHOP_BUFF_UPG_MUL.at(indexOf(buff)), level);
}

int shopBuffPrice(int level) {
    return priceAt(SHOP_BUFF_UPG_PRICE, level);
}

}  // namespace rules
