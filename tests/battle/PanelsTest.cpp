/*
 * Checks the two panels that cover a fight, the one for a pause and the one after a defeat, and
 * the time machine they offer. The panels are mostly reached as a player would reach them, by taps
 * and a lost stage, while the layout check opens them directly to get through many stages quickly.
 */
#include <gmock/gmock.h>

#include "game/ui/battle/BatGameoverInter.h"
#include "game/ui/battle/BatPauseInter.h"
#include "support/Battle.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;

int countShown(const Player& player) {
    return shown<MovieClip>(player, "restartCnt").currentFrame();
}

TEST(Panels, ThePausePanelCoversTheControlsAndOffersTheTimeMachineFromStageSixteen) {
    Player player = inFight({.stage = 14});
    player.tap("pauseBtn");
    EXPECT_FALSE(player.canTap("raukBtn0"));
    EXPECT_FALSE(player.canTap("timeMaBtn"));
    EXPECT_TRUE(player.sees("To use Time machine over 15 stages must be cleared"));

    // Stage indices start at 0, so 15 is the sixteenth stage. The panel is closed and opened again
    // so that its offer is shown for the new index.
    data().myNowStage0 = 15;
    player.tap("continueBtn").tap("pauseBtn");
    EXPECT_TRUE(player.canTap("timeMaBtn"));
    EXPECT_TRUE(
        player.sees("go back to\nStage 1. Can obtain these rewards.\n"
                    "30energys, 2crystals, Normal Equipment Free coupon 1"));
}

TEST(Panels, TheOfferFitsInEveryLanguageAtEveryStage) {
    for (Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Player player = inFight({.lang = lang});
        const BattleScene& scene = *battleOf(player).scene;
        // Steps by 15 from 0 to 990, which lays out 67 offers for each language and panel.
        for (int stage = 0; stage < 1000; stage += 15) {
            data().myNowStage0 = stage;
            for (BattlePanel* panel : std::array<BattlePanel*, 2>{scene.pauseInter.get(), scene.gameoverInter.get()}) {
                panel->init();
                forEachShowing([&](DisplayObject& object) {
                    const auto* text = dynamic_cast<TextField*>(&object);
                    EXPECT_FALSE(text && text->layout().overflows) << text->text();
                });
                panel->hide();
            }
        }
    }
}

TEST(Panels, TheCountdownWaitsForTheTimeMachinesQuestionAndGoesOnFromItsDigit) {
    Player player = inFight({.stage = 15, .account = [](service::Account& account) { account.boostLevels = {4, 0}; }});
    loseStage(player).waitUntil("the panel", [&] { return player.find("restartCnt"); });
    EXPECT_EQ(countShown(player), 5);
    // After 2.5 s the count from 5 stands at 3, and the open question holds it there for 10 s.
    // Once cancelled, the digit 3 gets its whole second again: it still shows after 0.8 s, 0 shows
    // after 3.8 s, and by 4.1 s the panel is gone.
    player.wait(2.5s).tap("timeMaBtn").wait(10s);
    EXPECT_EQ(countShown(player), 3);

    player.tap("cancelBtn").wait(0.8s);
    EXPECT_EQ(countShown(player), 3);
    player.wait(3s);
    EXPECT_EQ(countShown(player), 0);
    player.wait(0.3s);
    EXPECT_FALSE(player.find("restartCnt"));
    waitForStatus(player, PlayStatus::PLAY_BATTLE);
}

}  // namespace
}  // namespace test
