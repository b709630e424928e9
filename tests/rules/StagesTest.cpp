/*
 * Checks the rules that fill a stage: which world it belongs to, how its waves are dealt, how
 * strong its monsters are and what they drop. Chance enters through a function that returns the
 * next number, so the tests pass in fixed or seeded numbers and get the same result on each run.
 * Stages are counted from 0 in stage0, while a place within a world is counted from 1.
 */
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "rules/Monsters.h"
#include "rules/TimeMachine.h"
#include "rules/Waves.h"
#include "rules/Worlds.h"

namespace rules {
namespace {

/// Gives `first`, then seeded numbers.
Roll startingWith(double first, unsigned seed = 1) {
    // std::exchange returns the stored number and puts the generator's next one in its place, so
    // the first call gives `first`. Dividing the 32-bit output by 2^32 keeps each later number at
    // or above 0 and below 1.
    return [next = first, generator = std::mt19937(seed)]() mutable {
        return std::exchange(next, static_cast<double>(generator()) / 4294967296.0);
    };
}

TEST(Worlds, RepeatEveryHundredStages) {
    // A world covers 20 stages, so 20 is the first of B; 259 counts as 59 within its hundred,
    // which lies in C. A negative stage is treated as the first world.
    for (auto [stage0, letter] :
         {std::pair{0, 'A'}, {19, 'A'}, {20, 'B'}, {99, 'E'}, {100, 'A'}, {259, 'C'}, {-1, 'A'}})
        EXPECT_EQ(letterOf(worldOf(stage0)), letter) << stage0;
    // 119 is the last of its twenty stages, and places start at 1.
    EXPECT_EQ(placeOf(119), 20);
    EXPECT_EQ(rosterOf(World::C)[1], (RosterRow{Role::R, MON_SLUG, 7}));
    EXPECT_EQ(rosterOf(World::C)[5], (RosterRow{Role::B2, BOSS_TIGER, 1}));
}

TEST(Waves, ThePlaceAndTheRollPickThePattern) {
    using enum WaveMember;
    // bossWave is an index from 0, so 3 out of 4 waves means the last one. alone tells whether the
    // boss is the sole member of its wave.
    const struct {
        int place;
        double roll;
        std::size_t waves;
        std::size_t bossWave;
        WaveMember boss;
        bool alone;
    } cases[] = {
        {5, 0.9, 4, 3, MB1, true},    {6, 0.05, 4, 3, MB1, false}, {9, 0.1, 3, 0, MB1, false},
        {10, 0.5, 5, 4, B1, true},    {13, 0.5, 5, 4, MB2, true},  {14, 0.25, 4, 3, MB2, false},
        {18, 0.35, 5, 1, MB1, false}, {19, 0.0, 4, 3, MB2, false}, {20, 0.5, 6, 5, B2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The case sets just the first number, which picks the pattern; the numbers after it come
        // from the fixed seed.
        const auto waves = dealWaves(c.place, startingWith(c.roll));
        ASSERT_EQ(waves.size(), c.waves);
        EXPECT_EQ(waves[c.bossWave].back(), c.boss);
        EXPECT_EQ(waves[c.bossWave].size() == 1, c.alone);
    }
}

TEST(Waves, NeverNeedMoreActorsThanThePoolsHold) {
    // The first number runs from 0 to 0.98 in steps of 0.02 with a different seed each time, so
    // many patterns and shuffles are tried at each place. A wave that needs more of a role than
    // its roster row counts would ask for actors that do not exist.
    for (int place = 1; place <= STAGES_PER_WORLD; ++place)
        for (unsigned seed = 0; seed < 50; ++seed)
            for (const Wave& wave : dealWaves(place, startingWith(seed / 50.0, seed)))
                for (const RosterRow& row : rosterOf(World::A))
                    ASSERT_LE(std::ranges::count(wave, row.role, roleOf), row.count) << place;
}

TEST(Waves, AreDealtWithoutPuttingBack) {
    std::set<Wave> everSeen;
    for (unsigned seed = 0; seed < 50; ++seed) {
        const auto waves = dealWaves(11, startingWith(0, seed));
        // A set drops duplicates, so a size of 4 means that no wave was dealt twice in this stage.
        EXPECT_EQ(std::set(waves.begin(), waves.end()).size(), 4U);
        everSeen.insert(waves.begin(), waves.end());
    }
    // Over fifty seeds the deals draw on twelve different waves, which also shows that the seed
    // changes the choice.
    EXPECT_EQ(everSeen.size(), 12U);
}

TEST(TimeMachine, PaysMoreTheFurtherTheUnitCame) {
    // Stage 15 is the first to pay; below it there is no reward at all, not one of zeros.
    EXPECT_FALSE(timeMachineReward(14));
    const std::pair<int, TimeMachineReward> rungs[] = {
        {15, {30, 2, Currency::Gold, 1}},        {79, {500, 30, Currency::Gold, 3}},
        {99, {800, 50, Currency::Energy, 1}},    {100, {1000, 100, Currency::Energy, 2}},
        {5000, {3000, 400, Currency::Jewel, 1}},
    };
    for (const auto& [stage0, reward] : rungs) EXPECT_EQ(timeMachineReward(stage0), reward) << stage0;
}

TEST(Monsters, GrowWithStageRoleSkinAndSize) {
    // From stage 0 to 9 stamina grows by 10 a stage, 200 to 290, and attack by 1. Skin B and the
    // big size together multiply by 1.8, as in 200 to 360. For attack 19 that would be 34.2, but
    // 33 is expected, because a fraction is dropped between the two factors.
    const struct {
        int stage0;
        Role role;
        Skin skin;
        bool big;
        int stamina;
        int attack;
    } cases[] = {
        {0, Role::M, Skin::A, false, 200, 10},   {9, Role::R, Skin::A, false, 290, 19},
        {10, Role::M, Skin::A, false, 400, 40},  {10, Role::MB2, Skin::A, false, 1600, 120},
        {0, Role::B1, Skin::A, false, 2200, 70}, {0, Role::M, Skin::B, true, 360, 18},
        {9, Role::M, Skin::B, true, 522, 33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(monsterStamina(c.stage0, c.role, c.skin, c.big), c.stamina);
        EXPECT_EQ(monsterAttack(c.stage0, c.role, c.skin, c.big), c.attack);
    }
}

TEST(Monsters, DropsFollowTheRollsInOrder) {
    // For the small roles the second roll decides on a chest and the third on its kind: 0.039
    // drops one and 0.04 does not. With dropBuff and a multiplier of 2.5 the limit lies near 0.04
    // * 2.5 = 0.1, so the two boosts do not multiply each other. The last two bosses get a chest
    // either way, and a third number is drawn only when the second misses.
    const struct {
        int stage0;
        Role role;
        Skin skin;
        DropBoosts boosts;
        std::vector<double> rolls;
        Drop drop;
    } cases[] = {
        {0, Role::M, Skin::A, {}, {0, 0.04}, {8, 0, 0, 2}},
        {0, Role::M, Skin::A, {}, {0.999, 0.039, 0.029}, {11, 0, 0, 2, Chest::B2}},
        {0, Role::R, Skin::A, {.dropBuff = true}, {0, 0.079, 0.5}, {8, 0, 0, 2, Chest::B1}},
        {0, Role::R, Skin::A, {.chestMultiplier = 2.5, .dropBuff = true}, {0, 0.099, 0.5}, {8, 0, 0, 2, Chest::B1}},
        {0, Role::R, Skin::A, {.chestMultiplier = 2.5, .dropBuff = true}, {0, 0.101}, {8, 0, 0, 2}},
        {15, Role::MB1, Skin::A, {.expBuff = true}, {0, 0.22}, {44, 0, 3, 76}},
        {49, Role::B1, Skin::A, {}, {0, 0}, {356, 0, 59, 118, Chest::B2}},
        {100, Role::B2, Skin::A, {}, {0, 0.049}, {560, 0, 110, 220, Chest::B3}},
        {100, Role::B2, Skin::B, {.goldBuff = true}, {0, 0.051, 0.506}, {1344, 0, 132, 264, Chest::B1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::size_t drawn = 0;
        // at() throws when more numbers are drawn than the case lists, and the count afterwards
        // catches a rule that draws fewer. Both matter because an extra draw would shift the
        // meaning of the numbers after it.
        EXPECT_EQ(rollDrop(c.stage0, c.role, c.skin, c.boosts, [&] { return c.rolls.at(drawn++); }), c.drop);
        EXPECT_EQ(drawn, c.rolls.size());
    }
}

}  // namespace
}  // namespace rules
