/*
 * Pins the growth, price and equipment rules to worked values. Most tests hand a function and a
 * list of argument and result pairs to expectRows, which reports the failing argument. The rows
 * sit around the places where a table changes its step, begins or ends, so a shift by one level
 * shows up. The tests keep no state between them.
 */
#include <gmock/gmock.h>

#include "rules/Shop.h"
#include "rules/Stats.h"
#include "rules/UnitLevel.h"
#include "rules/Upgrades.h"

namespace rules {
namespace {

using Rows = std::vector<std::pair<int, int>>;

// Taking std::function lets plain functions such as skillPrice and the results of std::bind_front
// go through the same check.
void expectRows(const std::function<int(int)>& table, const Rows& rows) {
    for (auto [level, expected] : rows) EXPECT_EQ(table(level), expected) << "at " << level;
}

auto valuesOf(Upgrade upgrade) {
    return std::bind_front(upgradeValue, upgrade);
}

TEST(UnitLevel, ALevelEndsOnItsTableEntry) {
    // The amount in the table still belongs to the level it ends: 100 gives level 1 and 101 gives
    // level 2. Negative amounts count as level 1, and anything past the last entry stays at 99.
    expectRows(raukLevel, {{-5, 1},
                           {0, 1},
                           {100, 1},
                           {101, 2},
                           {400, 4},
                           {4300, 10},
                           {421'501, 51},
                           {3'146'780, 98},
                           {3'146'781, 99},
                           {2'000'000'000, 99}});
    // Level 1 runs from 0 to 100, so 50 is half of it. At the top level the progress stops at 1
    // however much is added.
    EXPECT_EQ(raukLevelProgress(50), 0.5);
    EXPECT_EQ(raukLevelProgress(3'243'900), 1);
    EXPECT_EQ(raukLevelProgress(2'000'000'000), 1);
}

TEST(Upgrades, ValuesFollowTheirSteps) {
    // The step is not constant: going from 58 to 59 adds 20, while going from 59 to 60 adds 15.
    expectRows(valuesOf(RAUK_UPG_ATT),
               {{0, 0}, {1, 5}, {9, 50}, {29, 160}, {58, 470}, {59, 490}, {60, 505}, {99, 1205}});
    // Levels 9 to 12 gain 1, 2 and 1. Over ten levels the gain grows from 15 (9 to 19) to 21 (49
    // to 59), 32 (59 to 69) and 44 (89 to 99).
    expectRows(valuesOf(RAUK_UPG_DEF), {{9, 10},
                                        {10, 11},
                                        {11, 13},
                                        {12, 14},
                                        {19, 25},
                                        {29, 45},
                                        {39, 66},
                                        {49, 87},
                                        {59, 108},
                                        {69, 140},
                                        {79, 172},
                                        {89, 204},
                                        {99, 248}});
    expectRows(valuesOf(RAUK_UPG_STA), {{1, 50}, {29, 1600}, {59, 4900}, {99, 12'050}});
    // Meat starts at 500 and not at 0. Up to level 19 it gains 500 a level on average, and from 20
    // to 49 it gains 1000.
    expectRows(valuesOf(RAUK_UPG_MEAT), {{0, 500}, {19, 10'000}, {20, 11'000}, {49, 40'000}});
    // From 0 to 8 the gun gains 5 a level on average, but the step to 9 adds 10, the step to 40
    // adds 15 and the last one adds 20.
    expectRows(std::bind_front(skillPercent, SKILL_GUN),
               {{0, 10}, {8, 50}, {9, 60}, {39, 225}, {40, 240}, {48, 280}, {49, 300}});
    expectRows(std::bind_front(skillPercent, SKILL_MISS), {{0, 100}, {1, 115}, {49, 400}});
}

TEST(Upgrades, NoPurchaseMakesTheUnitWeaker) {
    // The loop stops one short of the top level, because past it the value no longer grows and the
    // strict comparison would fail.
    for (Upgrade upgrade : UPGRADES)
        for (int level = 0; level < upgradeMaxLevel(upgrade); ++level)
            EXPECT_GT(upgradeValue(upgrade, level + 1), upgradeValue(upgrade, level)) << level;
}

TEST(Upgrades, EveryTenthStepCostsJewelsAndTheTopLevelHasNoPrice) {
    // A price is looked up by the level being left, and a negative number means jewels. Going from
    // 8 to 9 thus costs 50 jewels, the last step from 98 costs 500 jewels, and 0 at level 99 means
    // there is nothing more to buy.
    expectRows(
        std::bind_front(upgradePrice, RAUK_UPG_DEF),
        {{0, 200}, {8, -50}, {9, 1900}, {19, 4700}, {50, 19'200}, {59, 24'900}, {97, 58'300}, {98, -500}, {99, 0}});
    expectRows(std::bind_front(upgradePrice, RAUK_UPG_MEAT), {{0, 500}, {8, -100}, {47, 49'500}, {49, 0}});
    expectRows(skillPrice, {{0, 300}, {29, 19'000}, {48, -500}, {49, 0}});
    expectRows(shopBuffPrice, {{0, 300}, {3, 2400}, {4, 0}});
    EXPECT_EQ(priceBySign(-50), (Price{Currency::Jewel, 50}));
}

TEST(Upgrades, LevelsOutsideATableStayInsideIt) {
    // Values are held at the nearest end of their table, whereas the skill prices below turn into
    // 0 outside it.
    expectRows(valuesOf(RAUK_UPG_MEAT), {{-1, 500}, {99, 40'000}});
    expectRows(skillPrice, {{-1, 0}, {1000, 0}});
    EXPECT_EQ(shopBuffMultiplier(SHOP_BUFF_SPEED, 7), 3);
}

TEST(Stats, EachArmourPieceGivesOnlyItsOwnMainStat) {
    EXPECT_EQ(unitStats({}), (UnitStats{100, 0, 1000, 100, 100, 100}));
    // The same piece is worn three times, so a stat taken from the wrong slot or counted too often
    // changes the result.
    const EqpStats piece{.att = 7, .def = 11, .sta = 13, .spd = 5, .ctd = 2, .ctp = 1};
    const UnitStats stats = unitStats({.level = 3,
                                       .attackUpgrade = 1,
                                       .defenceUpgrade = 2,
                                       .staminaUpgrade = 3,
                                       .head = piece,
                                       .body = piece,
                                       .leg = piece});
    // Attack takes the 7 of one piece: 100 + 7 + 5 for the upgrade leaves 20 for the level. Speed
    // adds up over all three pieces, 100 + 3 * 5 = 115, and so do the last two stats, with 106 and
    // 103.
    EXPECT_EQ(stats, (UnitStats{132, 15, 1363, 115, 106, 103}));
    EXPECT_EQ(stats.cooltime(), 52);
    EXPECT_GT(UnitStats{.spd = 0}.cooltime(), 0);
}

TEST(Stats, WeaponPartsJoinByRoundedUpMeans) {
    const WeaponPart front{{Part::WeaponFront, Grade::S, 1, 2}, 20, {.att = 33, .spd = 15}};
    // The attack of 99 is there to be ignored: the back half adds its atp, as a percentage of the
    // front's attack.
    const WeaponPart back{{Part::WeaponBack, Grade::C, 1, 3}, 5, {.att = 99, .spd = 5, .ctp = 4, .atp = 15}};
    EXPECT_EQ(weaponStats({}, {}), (WeaponStats{WEA_TYPE_GUN, 1, Grade::D, 10, 100, 100, 100}));
    EXPECT_EQ(weaponStats(front, {}), (WeaponStats{WEA_TYPE_MISS, 11, Grade::B, 33, 115, 100, 100}));
    EXPECT_EQ(weaponStats({}, back), (WeaponStats{WEA_TYPE_GUN, 3, Grade::C, 12, 105, 100, 104}));
    // Level (20 + 5) / 2 = 12.5 becomes 13, and S with C lands on A. Attack is 33 raised by 15
    // percent, 37.95, so 38. Speed is 100 + 15 + 5. A missing half counts as level 1 and grade D,
    // which is why the front alone gives level 11 and grade B.
    EXPECT_EQ(weaponStats(front, back), (WeaponStats{WEA_TYPE_MISS, 13, Grade::A, 38, 120, 100, 104}));
    EXPECT_EQ(weaponStats(front, back).cooltime(), 300);
}

TEST(Equipment, LevelsBeginAtTheirThresholds) {
    // Unlike the unit's table, an entry here already belongs to the level it opens: 14 is level 1
    // and 15 is level 2.
    expectRows(std::bind_front(eqpLevel, Grade::D), {{-3, 1}, {14, 1}, {15, 2}, {455, 19}, {456, 20}, {99'999, 20}});
    expectRows(std::bind_front(eqpLevel, Grade::S), {{55'099, 19}, {55'100, 20}});
    expectRows(std::bind_front(eqpExpToNextLevel, Grade::D), {{0, 15}, {455, 1}, {456, 0}});
    // Level 19 runs from 423 to 456, so 455 is 32 of 33 points into it. At the top level the
    // progress is 0, not 1 as it is for the unit.
    EXPECT_DOUBLE_EQ(eqpLevelProgress(Grade::D, 19, 455), 32.0 / 33);
    EXPECT_EQ(eqpLevelProgress(Grade::D, 20, 456), 0);
    EXPECT_EQ(sellPrice(Grade::S, 20), 6600);
    EXPECT_EQ(materialExp(Grade::S, 20), 8700);
}

TEST(Equipment, TheLevelBonusGoesToTheMainStat) {
    const std::pair<const char*, EqpStats> atTopLevel[] = {
        {"HS11", {.att = 1805}}, {"BD11", {.def = 9}},  {"LS11", {.sta = 14'440}}, {"WS11", {.att = 228}},
        {"WS12", {.att = 1267}}, {"WC13", {.att = 48}}, {"AS13", {.atp = 95}},
    };
    for (const auto& [text, expected] : atTopLevel) {
        const EqpCode code = EqpCode::parse(text).value();
        // The base stats are empty, so the result is the bonus alone; comparing the whole struct
        // also proves that no other stat was raised. At level 1 there is no bonus yet.
        EXPECT_EQ(eqpStatsAtLevel(code, {}, 20), expected) << text;
        EXPECT_EQ(eqpStatsAtLevel(code, {}, 1), EqpStats{}) << text;
    }
}

TEST(Equipment, OddCodesAreMadeSafeOrRefused) {
    // A code with a usable first letter is repaired: missing or unknown parts fall back, as in W
    // to WD21, and a last digit of 0 becomes 1. Without such a letter, in upper case, the code is
    // refused.
    for (auto [text, read] : {std::pair{"LA23", "LA23"}, {"W", "WD21"}, {"WZ79", "WD21"}, {"HS10", "HS11"}})
        EXPECT_EQ(EqpCode::parse(text).value().text(), read);
    for (const char* text : {"", "XS11", "hs11"}) EXPECT_FALSE(EqpCode::parse(text)) << text;
}

TEST(Shop, DrawCodesNameTheirCards) {
    EXPECT_EQ(Draw::parse("wea_j5"), Draw::onCard(SLOT_WEA, 5));
    EXPECT_EQ(Draw::parse("eqp_e").value().price(), (Price{Currency::Energy, 300}));
    for (const char* code : {"", "eqp_", "eqp_x", "eqp_g55", "box_g"}) EXPECT_FALSE(Draw::parse(code)) << code;
    EXPECT_EQ((Coupon{SLOT_WEA, Currency::Energy}.key()), "free_ew");
}

TEST(Shop, CapacitiesExpandUpToTheirLimit) {
    // The argument is the present capacity, so the limit itself can no longer be expanded.
    EXPECT_TRUE(ruleOf(Storage::Armour).canExpand(95));
    EXPECT_FALSE(ruleOf(Storage::Armour).canExpand(100));
    EXPECT_TRUE(ruleOf(Storage::Chests).canExpand(36));
    EXPECT_FALSE(ruleOf(Storage::Chests).canExpand(40));
}

}  // namespace
}  // namespace rules
