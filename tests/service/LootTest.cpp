/*
 * Rolls draws, luck, gold and chests thousands of times and compares what turns up with the
 * expected letters, ranges and shares. The dice are built from fixed numbers, and one set serves a
 * whole test, so adding or moving a roll shifts the results that follow it.
 */
#include <set>

#include <gmock/gmock.h>

#include "service/Loot.h"

namespace service {
namespace {

constexpr int ROLLS = 5000;

TEST(Loot, DrawsGiveTheGradesOnTheirCardsWithStatsThatFitTheirLabels) {
    Dice dice(1);
    for (const auto& [code, expected] :
         {std::pair{"eqp_g", "ABCD/BHL"}, {"eqp_e", "ABCS/BHL"}, {"eqp_j", "ABS/BHL"}, {"wea_g", "ABCD/AW"}}) {
        // A set sorts its letters, so the expected text needs them in alphabetical order. A letter
        // that never turns up fails as surely as an extra one.
        std::set<char> grades;
        std::set<char> parts;
        for (int i = 0; i < ROLLS; ++i) {
            const Item item = rollDraw(rules::Draw::parse(code).value(), dice);
            grades.insert(rules::letterOf(item.code.grade));
            parts.insert(rules::letterOf(item.code.part));
            const int mainStat = item.stats.att + item.stats.def + item.stats.sta + item.stats.atp;
            ASSERT_LT(mainStat, 10'000);
            // Even the poorest gun beats the built-in one.
            ASSERT_GT(mainStat, item.code.part == rules::Part::WeaponFront ? 10 : 0) << item.code.text();
        }
        EXPECT_EQ(std::string(grades.begin(), grades.end()) + "/" + std::string(parts.begin(), parts.end()), expected);
    }
}

TEST(Loot, LuckKeepsToItsAdvertisedOddsAndRanges) {
    Dice dice(2);
    std::map<std::string, double> shares;
    for (int i = 0; i < ROLLS; ++i) {
        shares[rollEnhanceLuck(dice).name] += 1.0 / ROLLS;
        ASSERT_THAT(rollGold(rules::GOLD_OFFERS[0], dice), testing::AllOf(testing::Ge(3000), testing::Le(30'000)));
        const auto reward = rollChest(rules::Chest::B3, Account(), dice);
        if (const auto* money = std::get_if<rules::Price>(&reward)) {
            ASSERT_LT(money->amount, 10'000);
        }
    }
    // Of 5000 rolls, 650 to 850 may be GOOD, around the expected 750.
    EXPECT_NEAR(shares["GOOD"], 0.15, 0.02);
    EXPECT_NEAR(shares["GREAT"], 0.05, 0.01);
}

}  // namespace
}  // namespace service
