/*
 * Puts a life bar, a speech bubble and a warning on the lobby screen, one in each test, and checks
 * what they show. The bubble and the warning are followed through waits that add up.
 */
#include <gmock/gmock.h>

#include "game/objects/battle/LifeBar.h"
#include "game/objects/battle/TalkObj.h"
#include "game/ui/battle/WarningObj.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game;

TEST(MonsterSigns, ALifeBarIsCoveredFromTheRightAndRefillsOnlyAtFullLife) {
    const Player player = Player::inLobby();
    const auto bar = player.game().add<LifeBar>();
    const DisplayObject &full = *bar->children()[0], &cover = *bar->children()[1];

    bar->setBar(0.75);
    EXPECT_DOUBLE_EQ(cover.bounds().x, 0.75 * full.width());
    EXPECT_DOUBLE_EQ(cover.bounds().right(), full.width());
    // After 0, half life must not bring the full bar back; only a value of 1 does.
    bar->setBar(0);
    bar->setBar(0.5);
    EXPECT_FALSE(full.visible());
    bar->setBar(1);
    EXPECT_TRUE(full.visible());
    EXPECT_EQ(cover.width(), 0);
}

TEST(MonsterSigns, ABubbleClosesSoonerAtSpeedAndANewLineGetsItsWholeTime) {
    Player player = Player::inLobby();
    const auto bubble = player.game().add<TalkObj>();
    bubble->show("First", 1);
    player.wait(1.9s);
    // The first line has used 1.9 s by now. The second gets its own time: at speed 2 it still
    // shows after 1.1 s and is gone after 1.2 s.
    bubble->show("Second", 2);
    EXPECT_TRUE(player.wait(1.1s).sees("Second"));
    EXPECT_FALSE(player.wait(0.1s).sees("Second"));
}

TEST(MonsterSigns, TheWarningLingersNearTheCentreInThePlayersLanguage) {
    Player player = Player::inLobby({.lang = Lang::Ja});
    const auto warning = player.game().add<WarningObj>();
    warning->init();
    const auto& words = shown<MovieClip>(player, "warningTxt");
    EXPECT_EQ(words.currentFrame(), 2);
    // The waits add up: near 100 at 0.4 s, near 0 at 1.5 s, out at -600 by 1.8 s and hidden by 2
    // s.
    player.wait(0.4s);
    EXPECT_NEAR(words.x(), 100, 5);
    player.wait(1.1s);
    EXPECT_NEAR(words.x(), 0, 5);
    player.wait(0.3s);
    EXPECT_NEAR(words.x(), -600, 1e-6);
    EXPECT_TRUE(warning->visible());
    player.wait(0.2s);
    EXPECT_FALSE(warning->visible());
}

}  // namespace
}  // namespace test
