/*
 * Walks newcomers through the two tutorials, the first in battle and the second in the lobby, up
 * to the choice of a pilot. The tests move by script and step number, and they check at chosen
 * steps what can be tapped. Besides the full course they cover skipping, relaunching, an account
 * without items and a forced return to the title. Most paths end in the same check that the lobby
 * is free again.
 */
#include "game/Main.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/screens/InGame.h"
#include "support/Battle.h"
#include "support/Talk.h"

namespace test {
namespace {

using namespace game;

constexpr auto BATTLE = PopTalk::TALK_TUTO_BATTLE;
constexpr auto LOBBY = PopTalk::TALK_TUTO_BASE;

void makeNewcomer(service::Account& account) {
    account.tutorial = true;
    account.pilot = -1;
}

// An account function given by the caller replaces the default one, so it must call makeNewcomer
// itself if it wants a newcomer.
Player inBattleTutorial(Setup setup = {}) {
    if (!setup.account) setup.account = makeNewcomer;
    Player player = Player::withAccount(setup);
    enterTutorial(player);
    return player;
}

// Goes to step 2 first because the battle tutorial offers no skip before it.
Player& skipToLobbyTutorial(Player& player) {
    followTo(player, BATTLE, 2).tap("skipBtn");
    return followTo(player, LOBBY, 0);
}

/// Takes the first pilot, and shows that the lobby and its top bar are the player's.
void expectFreeAfterPilotSelect(Player& player) {
    player.waitForScreen(Screen::Select).wait(3s);
    EXPECT_FALSE(talkOf(player).visible());
    player.tap("okBtn").waitForScreen(Screen::Game).waitForAnswer().wait(3s).waitForAnswer();
    EXPECT_FALSE(player.account().tutorial);
    // A popup may or may not lie over the lobby at this point, so it is closed only if it is
    // there.
    if (player.canTap("closeBtnTxt")) player.tap("closeBtnTxt");
    EXPECT_TRUE(player.canTap("startBtn"));
    EXPECT_TRUE(player.canTap("setupBtn"));
}

TEST(Tutorial, LeadsFromAnEmptyDataFolderToTheFirstClearedStageByTouch) {
    Player player = Player::atLaunch();
    skipMovie(player.tap("newBtn").wait(0.4s).tap("inputBtn").type("Newcomer").tap("okBtn"));
    // Kept to compare with at the end: the tutorial may raise the attack, but gold and items on
    // the service must be as they were.
    const service::Account fresh = player.account();

    for (int step = 0; step < 20; ++step) {
        ASSERT_EQ(talkOf(player).step(), step);
        // The first two steps and the last one cannot be skipped. Checking each step also proves
        // that followStep moves by exactly one.
        EXPECT_EQ(player.canTap("skipBtn"), step >= 2 && step <= 18) << step;
        if (step == 18) {
            EXPECT_TRUE(battleOf(player).field.active().empty());
        }
        followStep(player);
    }
    player.waitForScreen(Screen::Game).waitUntil("the lobby tutorial", [&] {
        // Checked at each poll and not just at the end, so the start button must stay shut during
        // the whole gap before the talk opens.
        EXPECT_FALSE(player.canTap("startBtn"));
        return talkOf(player).script().has_value();
    });

    const int bareAttack = DataMgr::getInstance().raukAtt();
    for (int step = 0; step < 14; ++step) {
        ASSERT_EQ(talkOf(player).step(), step);
        EXPECT_EQ(player.canTap("skipBtn"), step != 5 && step != 10 && step != 11 && step != 13) << step;
        if (step == 11) {
            // The pause shows that the other controls stay shut however long the player lingers,
            // and do not open after a delay.
            player.wait(5s);
            for (const char* control : {"mainBtn", "weaTab", "sellBtn"}) EXPECT_FALSE(player.canTap(control));
        }
        followStep(player);
    }
    EXPECT_GT(DataMgr::getInstance().raukAtt(), bareAttack);
    EXPECT_EQ(player.account().gold, fresh.gold);
    EXPECT_EQ(player.account().items, fresh.items);

    player.waitForScreen(Screen::Select).tap("okBtn").waitForScreen(Screen::Game).wait(3s);
    // Up to four popups may follow one another, each closed by whichever of the two buttons it
    // offers.
    for (int popups = 0; popups < 4 && !player.canTap("startBtn"); ++popups) {
        for (const char* control : {"closeBtnTxt", "okBtn"})
            if (player.canTap(control)) player.tap(control);
        player.wait(2s);
    }
    player.enterBattle().waitUntil(
        "stage 2", [] { return DataMgr::getInstance().myMaxStage0 == 1; }, 180s);
}

TEST(Tutorial, ALineTakesOneTouchAndOnlyOnceItsArrowShows) {
    Player player = inBattleTutorial();
    // A touch after 1.5 seconds comes too early for the first line and must be ignored.
    player.wait(1.5s).tapAt({400, 200});
    EXPECT_EQ(talkOf(player).step(), 0);
    // At step 2 the wait is long enough, but the second touch follows at once. It must not pass
    // step 3 as well, even after 5 seconds.
    followTo(player, BATTLE, 2).wait(1.1s).tapAt({400, 200}).tapAt({400, 200}).wait(5s);
    EXPECT_EQ(talkOf(player).step(), 3);
}

/// A step, and the seconds spent there: a line is skipped both before and after its touch is armed.
class SkippingTheBattleTutorial : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SkippingTheBattleTutorial, RunsNoFurtherStepWhateverIsTouched) {
    Player player = inBattleTutorial();
    followTo(player, BATTLE, GetParam().first).wait(Seconds(GetParam().second)).tap("skipBtn");
    // The condition itself touches the screen at each poll, so the player goes on tapping all
    // through the change to the lobby. None of these touches may advance either script.
    player.waitUntil("the lobby tutorial", [&] { return talkOf(player.tapAt({400, 200})).script().has_value(); });
    EXPECT_EQ(talkOf(player).script(), LOBBY);
    EXPECT_EQ(talkOf(player).step(), 0);
    EXPECT_EQ(player.game().getNowScreen(), Screen::Game);
    EXPECT_FALSE(player.find("tutoArrow"));
}

// The steps lie between 2 and 18, where a skip is offered. The pair {7, 2}, for instance, waits
// two seconds at step 7 before skipping.
INSTANTIATE_TEST_SUITE_P(AtStep, SkippingTheBattleTutorial,
                         testing::ValuesIn(std::vector<std::pair<int, int>>{
                             {2, 0}, {7, 2}, {8, 1}, {9, 0}, {10, 3}, {11, 0}, {13, 0}, {14, 0}, {17, 1}, {18, 2}}));

class SkippingTheLobbyTutorial : public testing::TestWithParam<int> {};

TEST_P(SkippingTheLobbyTutorial, LeadsToPilotSelect) {
    Player player = inBattleTutorial();
    followTo(skipToLobbyTutorial(player), LOBBY, GetParam()).tap("skipBtn");
    expectFreeAfterPilotSelect(player);
}

// Steps 5, 10, 11 and 13 are left out because they offer no skip.
INSTANTIATE_TEST_SUITE_P(AtStep, SkippingTheLobbyTutorial, testing::Values(0, 3, 4, 6, 7, 9, 12));

TEST(Tutorial, BeginsAgainAfterQuittingHalfway) {
    Player player = inBattleTutorial();
    // The app is relaunched once in each script, at battle step 14 and at lobby step 12. The lobby
    // script must still be met from step 0 afterwards.
    enterTutorial(followTo(player, BATTLE, 14).relaunch());
    enterTutorial(followTo(player, LOBBY, 12).relaunch());
    expectFreeAfterPilotSelect(followToEnd(followTo(player, LOBBY, 0)));
}

TEST(Tutorial, PassesOverTheRevealAndTheEquippingWithoutArmour) {
    Player player = inBattleTutorial({.account = [](service::Account& account) {
        makeNewcomer(account);
        // With no items there is nothing to reveal or equip, and the script must reach its end
        // without waiting for a touch on a missing control.
        account.items.clear();
    }});
    expectFreeAfterPilotSelect(followToEnd(skipToLobbyTutorial(player)));
}

TEST(Tutorial, LeavesTheTitleFreeWhenAnErrorLeadsBackThere) {
    Player player = inBattleTutorial();
    // Leaves the lobby in the middle of a line. The talk must not stay over the title, and the
    // tutorial must be playable again from there.
    followTo(skipToLobbyTutorial(player), LOBBY, 9).game().gotoIntro();
    player.waitForScreen(Screen::Intro);
    EXPECT_FALSE(talkOf(player).visible());
    expectFreeAfterPilotSelect(followToEnd(skipToLobbyTutorial(enterTutorial(player))));
}

TEST(Tutorial, PointsAtTheRealControlsOnEveryStageAndOverEveryBanner) {
    const struct {
        PopTalk::Script script;
        int step;
        const char* control;
    } pointers[] = {
        {BATTLE, 13, "raukBtn0"}, {BATTLE, 16, "skillBtn0"}, {LOBBY, 3, "shopBtn"},
        {LOBBY, 4, "card0"},      {LOBBY, 8, "eqpBtn"},
    };
    // Two screen shapes and three strip heights, 0 being none, since each moves the controls that
    // the arrow has to follow.
    for (const auto& [width, strip] : {std::pair{1280.0, 64}, {1200.0, 44}, {1280.0, 0}}) {
        Player player = Player::withAccount({.screen = {width, 720}, .account = makeNewcomer});
        player.wait(2s).game().main().setAdMaskY(strip);
        enterTutorial(player);
        // The table is in the order of play, because one player goes through it from front to
        // back.
        for (const auto& pointer : pointers) {
            SCOPED_TRACE(fmt::format("{} over a strip of {}", pointer.control, strip));
            followTo(player, pointer.script, pointer.step).wait(1s);
            const Rect control = player.find(pointer.control)->boundsIn(nullptr);
            const DisplayObject& arrow = *player.find("tutoArrow");
            // The arrow's pivot is turned into global coordinates so that it can be compared with
            // the control's bounds, which are global too.
            EXPECT_TRUE(control.contains(arrow.localToGlobal(arrow.pivot())));
            // Touching the control under the arrow must advance the script by one step, which
            // shows that it is the real control.
            EXPECT_EQ(talkOf(player.tapAt(control.center())).step(), pointer.step + 1);
        }
    }
}

}  // namespace
}  // namespace test
