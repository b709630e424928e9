/*
 * Runs bursts of random play from several starting points, one test for each pair of start and
 * seed. A round leaves the menus, plays, checks the fight, finds the way back and checks the
 * lobby, so the next round can begin from the menus. One Dice serves the start, the monkey and the
 * choice of doors, which makes a run repeatable from its name.
 */
#include <gtest/gtest.h>

#include "Checks.h"
#include "Monkey.h"
#include "Starts.h"
#include "WayHome.h"
#include "support/TempDir.h"

namespace test {
namespace {

// Indexed by the value of Start, so the order must match the enum.
constexpr std::array START_NAMES{"NewInstall", "Tutorial", "Lobby", "Battle"};
constexpr int SHORTEST_BURST = 200;
constexpr int LONGEST_BURST = 3000;

/// A starting point and a seed, which together decide the whole run.
using Outing = std::tuple<Start, int>;

/// Chooses where the next burst begins, which also shows that the menus still work.
void leaveMenus(Player& player, Start start, Dice& dice) {
    // Repeating a name raises its chance: eqpBtn comes up three times in seven.
    constexpr std::string_view DOORS[] = {"eqpBtn",  "eqpBtn",   "eqpBtn",  "upgradeBtn",
                                          "shopBtn", "questBtn", "setupBtn"};
    if (start == Start::Battle) return void(player.enterBattle());
    player.tap(dice.pick(DOORS)).waitUntil("the menus to go", [&] { return !player.canTap("startBtn"); });
}

/// Bursts of random play. After each there must be a way to the lobby, and all must be well there.
void playAtRandom(Outing outing, int ticks) {
    const auto [start, seed] = outing;
    // Gives each pair a seed of its own: start Lobby (2) with seed 3 makes 3 * 4 + 2 = 14.
    Dice dice(static_cast<std::uint64_t>(seed) * START_NAMES.size() + static_cast<std::size_t>(start));
    // Declared before the player, so the folder outlives it.
    const TempDir pictures;
    Player player = playerAt(start, dice, pictures.path());
    Monkey monkey(dice);
    try {
        while (monkey.ticks() < ticks) {
            // In the first round the other starts are already where their burst should begin.
            if (monkey.ticks() > 0 || start == Start::Lobby) leaveMenus(player, start, dice);
            monkey.play(player, dice.between(SHORTEST_BURST, LONGEST_BURST));
            // Must come before the way home, which would leave the fight.
            checkFightGoesOn(player);
            findWayHome(player);
            checkLobby(player);
        }
    } catch (const std::exception& fault) {
        // The exception becomes a failure with a picture of the screen and the latest deeds.
        const auto picture = fmt::format("{}monkey-{}-{}.png", testing::TempDir(), START_NAMES[int(start)], seed);
        ADD_FAILURE() << fault.what() << "\nsee " << picture << "\n" << monkey.trail();
        player.screenshot(picture);
    }
}

auto outings(int firstSeed, int seeds) {
    return testing::Combine(testing::Values(Start::NewInstall, Start::Tutorial, Start::Lobby, Start::Battle),
                            testing::Range(firstSeed, firstSeed + seeds));
}

std::string nameOuting(const testing::TestParamInfo<Outing>& info) {
    return fmt::format("{}_{}", START_NAMES[int(std::get<Start>(info.param))], std::get<int>(info.param));
}

// Makes sure that the search gives up rather than reporting a way home that is not there.
TEST(RandomPlay, ADeadEndIsFound) {
    Player player = Player::inLobby();
    player.game().showMk();
    EXPECT_THROW(findWayHome(player), std::runtime_error);
}

using ShortRandomPlay = testing::TestWithParam<Outing>;

TEST_P(ShortRandomPlay, BreaksNothing) {
    playAtRandom(GetParam(), 2'000);
}

// Four starts with seeds 0 and 1 make eight tests, named like Lobby_1.
INSTANTIATE_TEST_SUITE_P(Seeds, ShortRandomPlay, outings(0, 2), nameOuting);

/// Run by hand: see docs/testing.md.
using LongRandomPlay = testing::TestWithParam<Outing>;

TEST_P(LongRandomPlay, BreaksNothing) {
    playAtRandom(GetParam(), 10'000);
}

int firstLongSeed() {
    const char* wanted = std::getenv("BRONTAK_FIRST_SEED");
    return wanted ? std::atoi(wanted) : 100;
}

// GoogleTest skips the DISABLED_ prefix unless it is told to run disabled tests too.
INSTANTIATE_TEST_SUITE_P(DISABLED_Seeds, LongRandomPlay, outings(firstLongSeed(), 25), nameOuting);

}  // namespace
}  // namespace test
