/*
 * Drives the battle's top and bottom bars through a simulated player and compares what they show
 * with the battle's own state. Controls are found by name and tapped as a player would, while some
 * tests set a mask or a gauge directly to reach a state at once. Waiting moves the game on, so the
 * times in these tests decide what a bar may show.
 */
#include <gmock/gmock.h>

#include "game/Main.h"
#include "game/objects/CroppedImage.h"
#include "game/objects/NumObj.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatTopInter.h"
#include "support/Battle.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;

/// What the showing numbers of that name read.
std::vector<int> numbers(const Player& player, std::string_view name) {
    std::vector<int> values;
    // The cast to a reference throws if an object of that name is not a number, so a wrong name
    // cannot pass unnoticed as some other value.
    for (DisplayObject* object : player.findAll(name)) values.push_back(dynamic_cast<NumObj&>(*object).num());
    return values;
}

double staminaStripWidth(const Player& player) {
    return shown<CroppedImage>(player, "raukLifeBar").window().width;
}

TEST(TopBar, TheSpeedBoosterStepsThroughTheSpeedsBought) {
    Player player = inFight({.account = [](service::Account& account) { account.boostLevels = {2, 0}; }});
    EXPECT_FALSE(player.find("boxBuffIcon"));
    // The battle starts at the fastest speed bought, here 2, so the first tap wraps round to 1 and
    // the next ones climb through 1.5 to 2 again.
    std::vector<double> speeds{battleOf(player).state.speedMul};
    for (int i = 0; i < 4; ++i) speeds.push_back(battleOf(player.tap("speedBuffIcon")).state.speedMul);
    EXPECT_THAT(speeds, ElementsAre(2, 1, 1.5, 2, 1));
}

TEST(TopBar, TheTimeMachineComesWithTheSixteenthStageAndAnswersOnlyInTheFight) {
    // Stages are counted from 0 here, so 14 is the fifteenth and winning it leads to the one shown
    // as 16.
    Player player = inFight({.stage = 14, .account = makeVeteran});
    EXPECT_FALSE(player.find("timemaBtn"));
    // The button is there already while the stage is starting, but a tap must not open the
    // question yet.
    waitForStatus(winStage(player), PlayStatus::PLAY_START).tap("timemaBtn");
    EXPECT_THAT(numbers(player, "stageNum"), ElementsAre(16));
    EXPECT_EQ(message(), std::nullopt);

    waitForStatus(player, PlayStatus::PLAY_BATTLE).tap("timemaBtn");
    EXPECT_EQ(message(), Msg::ConfirmTimeMachine1);
    player.tap("cancelBtn").wait(1s);
    // Refusing leaves the battle paused, and the player has to continue it by hand.
    EXPECT_TRUE(battleOf(player).state.pauseFlag);
    EXPECT_TRUE(player.canTap("continueBtn"));
}

TEST(TopBar, BuffsShowTheirTimeRoundedUpUntilTheyEnd) {
    Player player = inFight({.account = makeVeteran});
    BuffMgr::getInstance().actBuffEff(Buff::BUFF_GOLD, 61);
    BuffMgr::getInstance().actBuffEff(Buff::BUFF_DEF, 2);
    player.wait(1.6s);
    // After 1.6s there are 59.4 and 0.4 seconds left, shown rounded up as 1:00 and 0:01. One
    // second later 58.4 reads as 59, and the second buff has gone, so a single number remains.
    EXPECT_THAT(numbers(player, "buffMinutes"), ElementsAre(1, 0));
    EXPECT_THAT(numbers(player, "buffSeconds"), ElementsAre(0, 1));
    player.wait(1s);
    EXPECT_THAT(numbers(player, "buffSeconds"), ElementsAre(59));
}

TEST(BottomBar, StaminaIsEmptyBeforeTheUnitHasStatsAndThenFollowsIt) {
    Player player = Player::inLobby();
    // Stops as soon as the battle screen exists, which is early enough to see the bar before the
    // unit is on it.
    player.tap("startBtn").waitUntil("the battle", [&] { return player.game().getScreen<InBattle>().visit(); });
    EXPECT_FALSE(player.find("raukIcon"));
    // The bar is made visible by hand so that its strip can be found and measured this early.
    battleOf(player).scene->botInter->setVisible(true);
    EXPECT_EQ(staminaStripWidth(player), 0);

    waitForStatus(player, PlayStatus::PLAY_BATTLE);
    BatRaukAni& rauk = battleOf(player).getRauk();
    EXPECT_EQ(staminaStripWidth(player), 270);
    player.waitUntil(
        "a wound", [&] { return rauk.sta() < rauk.msta(); }, 120s);
    EXPECT_THAT(numbers(player, "raukSta"), ElementsAre(rauk.sta()));
    EXPECT_THAT(numbers(player, "raukMaxSta"), ElementsAre(rauk.msta()));
    // The strip is cropped in proportion to the stamina left, so half of it would show 135 of the
    // full 270.
    EXPECT_NEAR(staminaStripWidth(player), 270.0 * rauk.sta() / rauk.msta(), 1e-6);
}

TEST(BottomBar, MeatCoolsForTenSecondsOfUnpausedBattleAtAnySpeed) {
    Player player = inFight({.account = [](service::Account& account) {
        makeVeteran(account);
        account.meat = 2;
        // The battle runs faster than normal, which must not shorten the ten seconds.
        account.boostLevels = {4, 0};
    }});
    // Monsters that are always out of reach keep the stage going.
    Scope scope;
    // The callback refers to player, so the scope is declared after it and destroyed before it.
    scope.everyFrame([&] {
        for (MonAni* each : battleOf(player).field.active()) each->setX(battleOf(player).getRauk().x() + 3000);
    });
    const auto eat = [&] {
        // Takes half of the full stamina first, so that there is a wound to heal when the meat is
        // eaten.
        battleOf(player).getRauk().damageRauk(battleOf(player).getRauk().msta() / 2);
        player.tap("meatBtn");
    };

    eat();
    EXPECT_THAT(numbers(player, "meatNum"), ElementsAre(1));
    // The 20 seconds under pause must not count: the button is still locked after 9 seconds of
    // battle and free after one more.
    player.tap("pauseBtn").wait(20s).tap("continueBtn").wait(9s);
    EXPECT_FALSE(player.canTap("meatBtn"));
    player.wait(1s);
    EXPECT_TRUE(player.canTap("meatBtn"));

    eat();
    // Longer than the cooldown, so what keeps the button locked now is the empty store.
    player.wait(11s);
    EXPECT_FALSE(player.canTap("meatBtn")) << "none is left";
}

TEST(BottomBar, AButtonIsLockedFromAFullMaskToAnEmptyOne) {
    Player player = inFight();
    BatBotInter& bar = *battleOf(player).scene->botInter;
    std::vector<bool> free;
    // The order matters: 0.5 does not lock a button that was free, 1.0 does, and 0.01 leaves it
    // locked until the mask reaches 0.
    for (double left : {0.5, 1.0, 0.01, 0.0}) {
        bar.setSkillBtnMask(Special::Weapon, left);
        free.push_back(player.canTap("skillBtn1"));
    }
    EXPECT_THAT(free, ElementsAre(true, false, false, true));
}

TEST(Bars, EveryControlIsWithinReachOnBothStageWidths) {
    for (double width : {1200, 1280}) {
        Player player = inFight({.screen = {width, 720}, .stage = 15, .account = [](service::Account& account) {
                                     account.meat = 150;
                                     account.boostLevels = {1, 1};
                                 }});
        // The number stops at 99 although the account holds 150.
        EXPECT_THAT(numbers(player, "meatNum"), ElementsAre(99));
        for (const char* name :
             {"pauseBtn", "timemaBtn", "questBtn", "speedBuffIcon", "meatBtn", "raukBtn0", "skillBtn0", "skillBtn1"}) {
            ASSERT_TRUE(player.canTap(name)) << name;
            EXPECT_LE(player.find(name)->boundsIn(nullptr).right(), Main::STAGE_WIDTH + 1) << name;
        }
    }
}

TEST(Bars, TheTutorialLeavesOutWhatANewPlayerCannotUse) {
    Player player = Player::inLobby({.account = [](service::Account& account) { account.boostLevels = {1, 1}; }});
    // Set between the lobby and the battle, because the bars have to be laid out with the tutorial
    // already on.
    data().tuto = true;
    player.enterBattle().game().getScreen<InBattle>().initStageInter();
    player.wait(1.1s);
    // The top bar itself is in place by now, so the names missing below were left out and are not
    // merely still on their way in.
    EXPECT_EQ(battleOf(player).scene->topInter->y(), 0);
    for (const char* name : {"questBtn", "speedBuffIcon", "boxBuffIcon", "stageBar", "stageTitle"})
        EXPECT_FALSE(player.find(name)) << name;
}

TEST(Bars, BothTakeOneDrawCallWithEveryGaugeHalfWay) {
    Player player = inFight();
    const BattleScene& scene = *battleOf(player).scene;
    scene.topInter->setStageBar(0.5, false);
    // The mask is filled before it is set half way, as a half mask on a free button would not lock
    // it.
    for (double left : {1.0, 0.5}) scene.botInter->setRaukBtnMask(RaukAction::Dash, left);

    const Size stage{Main::STAGE_WIDTH, Main::STAGE_HEIGHT};
    const engine::DrawState state{.clip = {0, 0, stage.width, stage.height}};
    engine::DrawList list;
    list.reset(stage);
    // Both bars go into one list, one straight after the other, so a single batch means that
    // neither of them, nor the change from one to the other, breaks it.
    scene.topInter->render(list, state);
    scene.botInter->render(list, state);
    EXPECT_EQ(list.batches().size(), 1U);
}

}  // namespace
}  // namespace test
