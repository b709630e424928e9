#include "service/Loot.h"

#include <algorithm>

namespace service {
namespace {

using rules::Currency;
using rules::Grade;
using rules::indexOf;
using rules::Inventory;
using rules::Part;

struct Range {
    int least;
    int most;
};

/// Percent for each grade, D to S.
using GradeOdds = std::array<int, rules::GRADES.size()>;

constexpr int STARTING_GOLD = 1000;
constexpr int STARTING_MEAT = 3;

// A main stat starts out worth this many of its own level bonuses, so the two always keep step.
// Armour of middle grade is worth more of them and the best fewer, so that one lucky draw does not decide a game.
constexpr std::array<int, rules::GRADES.size()> ARMOUR_LEVELS_WORTH{10, 10, 13, 11, 8};
constexpr int WEAPON_LEVELS_WORTH = 20;
constexpr Range MAIN_STAT_PERCENT{90, 115};
constexpr std::array MAIN_STAT_BY_PART{&rules::EqpStats::att, &rules::EqpStats::def, &rules::EqpStats::sta,
                                       &rules::EqpStats::att, &rules::EqpStats::atp};

/// Speed, critical damage and critical chance are each rolled on their own.
struct SideStatOdds {
    int chance;
    Range points;
};
constexpr std::array<SideStatOdds, rules::GRADES.size()> SIDE_STATS_BY_GRADE{{
    {20, {1, 2}},
    {35, {1, 4}},
    {50, {2, 6}},
    {70, {4, 9}},
    {100, {6, 14}},
}};

constexpr std::array<GradeOdds, rules::CURRENCIES.size()> DRAW_ODDS_BY_CURRENCY{{
    {55, 33, 10, 2, 0},
    {0, 52, 35, 11, 2},
    {0, 0, 55, 35, 10},
}};

struct ChestOdds {
    std::array<int, rules::CURRENCIES.size()> currencyChances;  ///< Gold, energy, jewels; the rest is an item.
    std::array<Range, rules::CURRENCIES.size()> amounts;
    GradeOdds grades;
};
constexpr std::array<ChestOdds, 3> CHEST_ODDS{{
    {{35, 15, 5}, {{{300, 1200}, {10, 30}, {1, 3}}}, {50, 40, 10, 0, 0}},
    {{25, 15, 10}, {{{2000, 5000}, {40, 100}, {4, 10}}}, {0, 40, 48, 12, 0}},
    {{15, 10, 15}, {{{5000, 9900}, {200, 400}, {20, 50}}}, {0, 0, 55, 37, 8}},
}};

constexpr std::array<EnhanceLuck, 3> ENHANCE_LUCK{{{"NORMAL", 100}, {"GOOD", 150}, {"GREAT", 200}}};
constexpr std::array ENHANCE_ODDS{80, 15, 5};

int roll(Range range, Dice& dice) {
    return dice.between(range.least, range.most);
}

std::vector<Part> partsOf(Inventory inventory) {
    std::vector<Part> parts(rules::PARTS.begin(), rules::PARTS.end());
    std::erase_if(parts, [&](Part part) { return rules::inventoryOf(part) != inventory; });
    return parts;
}

/// Only weapon parts come in a second shape.
rules::EqpCode rollLook(Part part, Grade grade, Dice& dice) {
    const int shapes = rules::inventoryOf(part) == rules::SLOT_WEA ? 2 : 1;
    return {part, grade, dice.between(1, shapes), dice.between(1, 3)};
}

Item rollItem(Inventory inventory, const GradeOdds& odds, Dice& dice) {
    const Part part = dice.among(partsOf(inventory));
    const Grade grade = rules::GRADES[dice.weighted(odds)];
    return rollStats(rollLook(part, grade, dice), dice);
}

}  // namespace

Item rollStats(const rules::EqpCode& code, Dice& dice) {
    Item item;
    item.code = code;

    // Measured over ten levels, since the bonus of a single one may round down to nothing.
    const int tenLevels = rules::eqpLevelBonus(code, 11);
    const int worth =
        item.inventory() == rules::SLOT_EQP ? ARMOUR_LEVELS_WORTH[indexOf(code.grade)] : WEAPON_LEVELS_WORTH;
    const int thousandths = tenLevels * worth * roll(MAIN_STAT_PERCENT, dice);
    item.stats.*MAIN_STAT_BY_PART[indexOf(code.part)] = (thousandths + 500) / 1000;

    const SideStatOdds& odds = SIDE_STATS_BY_GRADE[indexOf(code.grade)];
    for (int* stat : {&item.stats.spd, &item.stats.ctd, &item.stats.ctp}) {
        if (dice.percent(odds.chance)) *stat = roll(odds.points, dice);
    }
    return item;
}

Item rollDraw(const rules::Draw& draw, Dice& dice) {
    return rollItem(draw.inventory, DRAW_ODDS_BY_CURRENCY[indexOf(draw.currency)], dice);
}

std::vector<Item> rollQuestSet(Inventory inventory, Dice& dice) {
    // One look for the whole set, so that it matches.
    const std::vector<Part> parts = partsOf(inventory);
    rules::EqpCode code = rollLook(parts.front(), Grade::C, dice);
    std::vector<Item> set;
    for (const Part part : parts) {
        code.part = part;
        set.push_back(rollStats(code, dice));
    }
    return set;
}

std::variant<rules::Price, Item> rollChest(rules::Chest chest, const Account& account, Dice& dice) {
    const ChestOdds& odds = CHEST_ODDS.at(indexOf(chest) - indexOf(rules::Chest::B1));
    const auto& [gold, energy, jewels] = odds.currencyChances;
    if (!dice.percent(gold + energy + jewels)) {
        const Inventory inventory = rules::inventoryOf(dice.among(rules::PARTS));
        if (account.freeSlots(inventory) > 0) return rollItem(inventory, odds.grades, dice);
    }
    const Currency currency = rules::CURRENCIES[dice.weighted(odds.currencyChances)];
    return rules::Price{currency, roll(odds.amounts[indexOf(currency)], dice)};
}

int rollGold(const rules::GoldOffer& offer, Dice& dice) {
    // The lowest of three rolls: the lucky chest then pays a little more per jewel than the fixed offers.
    constexpr int ROUNDING = 100;
    const Range steps{offer.minGold / ROUNDING, offer.maxGold / ROUNDING};
    return ROUNDING * std::min({roll(steps, dice), roll(steps, dice), roll(steps, dice)});
}

EnhanceLuck rollEnhanceLuck(Dice& dice) {
    return ENHANCE_LUCK[dice.weighted(ENHANCE_ODDS)];
}

void giveStartingKit(Account& account, Dice& dice) {
    account.gold = STARTING_GOLD;
    account.meat = STARTING_MEAT;
    // The lobby tutorial shows the first armour item as a draw, and has the player put it on.
    account.add(rollStats(rollLook(Part::Head, Grade::D, dice), dice));
}

}  // namespace service
