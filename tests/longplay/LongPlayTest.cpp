/*
 * Lets the bot play from a first launch and judges the run by the account and the diary. The short
 * test aims at stage 16 and runs with the ordinary tests. The long ones take a style and a seed,
 * and the DISABLED_ in their names makes GoogleTest skip them unless it is told otherwise.
 */
#include <gtest/gtest.h>

#include "Bot.h"
#include "game/ui/story/Story.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;
using testing::Combine, testing::Range, testing::Values;

constexpr Seconds MINUTE = 60s;
constexpr Seconds HALF_AN_HOUR = 30 * MINUTE;

TEST(ShortPlay, ANewPlayerReachesTheTimeMachineWithinHalfAnHour) {
    constexpr int TIME_MACHINE_STAGE = 16;
    Player player = Player::atLaunch();
    Bot bot(player, Style::Keen);
    bot.startNewGame();
    bot.playUntilStage(TIME_MACHINE_STAGE, 5 * MINUTE);

    const Diary& diary = bot.diary();
    // Adds the report to the failures below, so a failed run can be read without repeating it.
    SCOPED_TRACE(diary.report());
    EXPECT_EQ(player.account().bestStage + 1, TIME_MACHINE_STAGE);
    EXPECT_EQ(player.account().timeMachineUses, 1);
    // If the time machine was not used, the maximum takes its place and the check fails.
    EXPECT_LT(diary.firstTimeMachine().value_or(Seconds::max()), HALF_AN_HOUR);
    EXPECT_EQ(diary.scenes().size(), 2U);
}

/// Run by hand: see docs/testing.md. The seed also picks the language, the stage's width and the banner.
using LongPlay = testing::TestWithParam<std::tuple<Style, int>>;

// Seed 7 gives English (7 % 3 is 1), the default screen because it is odd, and a banner (7 % 4 is
// 3). Seed 4 gives English, the 1200 by 720 screen and no banner.
test::Setup deviceOf(int seed) {
    test::Setup setup{.lang = std::array{Lang::Ko, Lang::En, Lang::Ja}[seed % 3], .seed = std::uint64_t(seed)};
    if (seed % 2 == 0) setup.screen = {1200, 720};
    setup.config.ads.banner = seed % 4 == 3;
    return setup;
}

TEST_P(LongPlay, ANewPlayerSeesTheWholeStory) {
    constexpr int PAST_THE_LAST_SCENE = 142;
    const auto [style, seed] = GetParam();
    // A lazy player may have to climb back from stage 1 several times to get past one boss.
    const Seconds patience = (style == Style::Keen ? 90 : 240) * MINUTE;
    Player player = Player::atLaunch(deviceOf(seed));
    Bot bot(player, style);
    const Diary& diary = bot.diary();
    // Catches what the bot throws, so the report is still printed and the checks below still run.
    EXPECT_NO_THROW({
        bot.startNewGame();
        bot.playUntilStage(PAST_THE_LAST_SCENE, patience);
    });
    fmt::print("{}", diary.report());

    EXPECT_EQ(player.account().bestStage + 1, PAST_THE_LAST_SCENE);
    // The diary keeps scenes in a set, so one seen again after a time machine counts once.
    EXPECT_EQ(diary.scenes().size(), storyScenes().size());
    EXPECT_LT(diary.firstTimeMachine().value_or(Seconds::max()), HALF_AN_HOUR);

    // Copied before the restart, to be compared with the unit as it is loaded again.
    const rules::UnitStats unit = data().raukStats();
    player.restartGame();
    EXPECT_EQ(data().raukStats(), unit);
}

std::string seedName(const testing::TestParamInfo<LongPlay::ParamType>& info) {
    return std::to_string(std::get<int>(info.param));
}

// `Range` leaves out its end, so the keen player gets seeds 1 to 8 and the lazy one below 1 to 3.
// The names carry only the seed, and the prefix tells the styles apart.
INSTANTIATE_TEST_SUITE_P(DISABLED_Keen, LongPlay, Combine(Values(Style::Keen), Range(1, 9)), seedName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Lazy, LongPlay, Combine(Values(Style::Lazy), Range(1, 4)), seedName);

}  // namespace
}  // namespace test
