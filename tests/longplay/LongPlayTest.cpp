#include <gtest/gtest.h>

#include "Bot.h"
#include "game/ui/story/Story.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;

constexpr Seconds MINUTE = 60s;

TEST(ShortPlay, ANewPlayerReachesTheFirstScene) {
    Player player = Player::atLaunch();
    Bot bot(player);
    bot.startNewGame();
    bot.playUntilStage(7, 10 * MINUTE);

    EXPECT_EQ(player.account().bestStage, 6) << bot.diary().report();
    EXPECT_EQ(bot.diary().scenes(), std::set{storyScenes().front().quest});
    for (const Deed deed : {Deed::Dash, Deed::Special, Deed::Claim, Deed::Equip, Deed::Research})
        EXPECT_GT(bot.diary().times(deed), 0) << bot.diary().report();
}

/// Run by hand, for each seed: see docs/testing.md.
using LongPlay = testing::TestWithParam<int>;

TEST_P(LongPlay, ANewPlayerSeesTheWholeStory) {
    constexpr int PAST_THE_LAST_SCENE = 142;
    Player player = Player::atLaunch({.seed = static_cast<std::uint64_t>(GetParam())});
    Bot bot(player);
    const Diary& diary = bot.diary();
    EXPECT_NO_THROW({
        bot.startNewGame();
        bot.playUntilStage(PAST_THE_LAST_SCENE, 120 * MINUTE);
    });
    fmt::print("{}", diary.report());

    EXPECT_EQ(player.account().bestStage + 1, PAST_THE_LAST_SCENE);
    EXPECT_EQ(diary.scenes().size(), storyScenes().size());
    EXPECT_LT(diary.firstTimeMachine().value_or(Seconds::max()) / MINUTE, 35);
    for (const Deed deed : DEEDS) EXPECT_GT(diary.times(deed), 0) << "deed " << rules::indexOf(deed);
}

INSTANTIATE_TEST_SUITE_P(DISABLED_Seeds, LongPlay, testing::Range(1, 9), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
