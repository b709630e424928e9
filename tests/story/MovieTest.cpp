/*
 * Plays the opening movie through the simulated player and checks it frame by frame. A newcomer is
 * led from the title to the movie, and the tests then wait for chosen frames to compare pictures,
 * music and texture memory. One test watches to the end, the other puts the app in the background
 * and then skips.
 */
#include <gmock/gmock.h>

#include "engine/host/Runtime.h"
#include "game/OPENING_ANI.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InMovie.h"
#include "game/screens/movie/Shot.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game;
using engine::Mixer;
using engine::Texture;

Player newcomerInMovie(const Setup& setup) {
    Player player = Player::atLaunch(setup);
    player.tap("newBtn").wait(0.4s).tap("inputBtn").type("Mina").tap("okBtn").waitForScreen(Screen::Movie);
    return player;
}

const OPENING_ANI* clipOf(const Player& player) {
    return player.game().getScreen<InMovie>().playingClip();
}

// The frame must match exactly, so it has to lie ahead of the current one, with the clip still
// playing.
void watchUntil(Player& player, int frame) {
    player.waitUntil(
        "that frame", [&] { return clipOf(player)->currentFrame() == frame; }, 45s);
}

int shotsShowing() {
    int count = 0;
    forEachShowing([&](DisplayObject& object) { count += dynamic_cast<Shot*>(&object) != nullptr; });
    return count;
}

TEST(Movie, PlaysToItsEndWithinItsMemoryAndLeavesNothingBehind) {
    Player player = newcomerInMovie({.lang = Lang::Ja, .screen = {1920, 1080}});
    // The stage is scaled to fill a larger screen, and the clip sits at its centre: half of 1920
    // by 1080 is 960 by 540.
    EXPECT_EQ(clipOf(player)->scaleX(), 2.25);
    EXPECT_EQ(clipOf(player)->position(), (Point{960, 540}));
    EXPECT_FALSE(player.canTap("skipBtn"));

    // Measured once at the start and used as a ceiling: pictures needed later must already be
    // loaded, or the comparison in the loop fails.
    const std::size_t bytes = Texture::bytesInUse();
    EXPECT_LT(bytes, 160'000'000u);
    for (int frame = 60; frame < OPENING_ANI::LAST_FRAME; frame += 20) {
        watchUntil(player, frame);
        EXPECT_EQ(shotsShowing(), 1) << frame;
        EXPECT_LE(Texture::bytesInUse(), bytes) << "loaded at frame " << frame;
        // The loop looks at every twentieth frame. At 1320 the first piece still plays, at 1340
        // neither does, and at 1360 the second has begun.
        EXPECT_EQ(Mixer::getInstance().isAudible(MOVIE_OPENING_0), frame < 1333) << frame;
        EXPECT_EQ(Mixer::getInstance().isAudible(MOVIE_OPENING_1), frame >= 1353) << frame;
        // Passes at once for other frames, so the subtitle is looked for at frame 1700 alone.
        EXPECT_TRUE(frame != 1700 || player.sees("ペラゴルン"));
    }

    watchUntil(player, OPENING_ANI::LAST_FRAME - 1);
    player.tick();
    EXPECT_EQ(clipOf(player), nullptr);
    EXPECT_FALSE(Mixer::getInstance().isAudible(MOVIE_OPENING_1));
    EXPECT_LT(Texture::bytesInUse(), bytes - 80'000'000u);
    player.waitForScreen(Screen::Battle);
}

TEST(Movie, PausesWithTheAppAndASkipLandsNearTheEnd) {
    Player player = newcomerInMovie({});
    watchUntil(player, 301);
    EXPECT_TRUE(player.sees("a day like any other"));

    engine::Runtime::getInstance().setActive(false);
    player.wait(2s);
    EXPECT_EQ(clipOf(player)->currentFrame(), 301);
    EXPECT_THAT(Mixer::getInstance().playing(), testing::IsEmpty());
    engine::Runtime::getInstance().setActive(true);
    ASSERT_TRUE(Mixer::getInstance().isAudible(MOVIE_OPENING_0));
    // The music resumes where the picture stands. Frame 301 goes with 5 seconds, which fits 60
    // frames a second counted from frame 1.
    EXPECT_NEAR(Mixer::getInstance().playing().back().playback.start.count(), 5, 0.001);

    // With this cleared the movie leads to the lobby; the test above leaves it alone and ends in a
    // battle.
    DataMgr::getInstance().tuto = false;
    watchUntil(player, 790);
    EXPECT_TRUE(Mixer::getInstance().isAudible(SOUND_METEO));
    player.tap("skipBtn");
    EXPECT_FALSE(Mixer::getInstance().isAudible(SOUND_METEO));
    // A skip does not end the clip but jumps ahead in it, so the clip still exists here and plays
    // out its last part.
    EXPECT_GE(clipOf(player)->currentFrame(), OPENING_ANI::S11);
    EXPECT_FALSE(player.canTap("skipBtn"));
    EXPECT_FALSE(Mixer::getInstance().isAudible(MOVIE_OPENING_0));
    player.waitUntil(
        "the lobby", [&] { return player.game().getNowScreen() == Screen::Game; }, 3s);
}

}  // namespace
}  // namespace test
