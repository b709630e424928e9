/*
 * Follows a stage from its start to victory, defeat or departure, and checks what is carried into
 * the next stage, the checkpoint and the account. Tests steer a Player by taps and by shortcuts
 * such as winStage and loseStage, then wait for playStatus to change. Where the account is read,
 * the test first waits for the service's answer, as saving goes through it.
 */
#include "BattleTest.h"
#include "game/gameManager/QuestMgr.h"
#include "game/objects/battle/BgObj.h"
#include "game/ui/story/PopTalk.h"

namespace test {
namespace {

using namespace game;

class EveryWorld : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryWorld, ItsLastStageIsWonWithEachWeaponAndLeadsToTheNextWorld) {
    const auto [world, weapon] = GetParam();
    const int stage = world * rules::STAGES_PER_WORLD + 19;
    test::Setup setup = veteran(stage, 4);
    setup.worn = {"HS11", "BS12", "LS13", fmt::format("WS1{}", weapon), "AS11"};
    Player player = inFight(setup);
    BattleVisit& battle = battleOf(player);

    // No display object may be created during the fight, so everything it shows must come from
    // objects made beforehand.
    const std::size_t made = DisplayObject::madeCount();
    const std::string buttons[] = {"skillBtn0", fmt::format("skillBtn{}", weapon), "raukBtn0"};
    // Runs at each poll: it presses the ready buttons while an enemy stands within stopping
    // distance, and heals a hundredth of the maximum so that the unit lasts. The wait ends on any
    // change of status, and the assertion after it accepts only PLAY_END.
    const auto play = [&] {
        for (const std::string& button : buttons)
            if (battle.chkRaukMove() && player.canTap(button)) player.tap(button);
        battle.getRauk().incSta(battle.getRauk().msta() / 100);
        return battle.state.playStatus != PLAY_BATTLE;
    };
    player.waitUntil("the end of the fight", play, 120s);
    ASSERT_EQ(battle.state.playStatus, PLAY_END);
    EXPECT_EQ(DisplayObject::madeCount(), made);

    waitForStatus(player, PLAY_BATTLE).tick();
    EXPECT_EQ(battle.scene->bgObj->getBgType(), rules::worldOf(stage + 1));
    EXPECT_EQ(checkpoint().nowStage, stage + 1);
    EXPECT_GT(checkpoint().gold, setup.gold);
    const MonAni& first = *battle.field.active().front();
    // The new stage must draw its monsters from the roster of its own world and not from the one
    // just left.
    EXPECT_EQ(first.idx(), rules::rosterOf(rules::worldOf(stage + 1))[rules::indexOf(first.type())].kind);
}

// Range leaves out its upper end, so worlds 0 to 4 and weapons 1 to 3 give 15 cases.
INSTANTIATE_TEST_SUITE_P(Battle, EveryWorld, testing::Combine(testing::Range(0, 5), testing::Range(1, 4)));

TEST(Stage, EveryMonsterAndBossHurtsTheUnitAndCanBeKilled) {
    for (int world = 0; world < 5; ++world) {
        Player player = inFight(veteran(world * rules::STAGES_PER_WORLD + 10, 4));
        BatRaukAni& rauk = battleOf(player).getRauk();
        for (rules::WaveMember member : {M2, R2, MB1, MB2, B1, B2}) {
            SCOPED_TRACE(fmt::format("world {}, member {}", world, static_cast<int>(member)));
            MonAni& monster = faceOnly(player, member, 200);
            // Held in its idle pose, the unit only takes blows: enough of them to see a boss's special too.
            for (int blow = 0; blow < (rules::isOrdinary(monster.type()) ? 1 : 8) && monster.sta() > 0; ++blow) {
                // Starts each blow from full stamina, so that any loss marks a new one.
                rauk.updateRaukSta();
                player.waitUntil("a blow", [&] {
                    rauk.initBattle();
                    return rauk.sta() < rauk.msta();
                });
            }
            const int kills = data().myMaxKill;
            slay(player, monster);
            // The fall is over when the skeleton has left its parent, or when the monster has
            // stamina again because it was already brought back.
            player.waitUntil("its fall", [&] { return !monster.sk()->parent() || monster.sta() > 0; });
            EXPECT_EQ(data().myMaxKill, kills + 1);
        }
    }
}

TEST(Stage, ANewPlayerClearsTheFirstStageUnaidedAndKeepsTheLoot) {
    Player player = inFight();
    waitForStatus(player, PLAY_END, 120s);
    // The stage number rises about 90 ticks after the win, not together with it.
    EXPECT_NEAR(ticksUntil(player, [] { return data().myNowStage0 == 1; }), 90, 1);
    waitForStatus(player, PLAY_BATTLE).tap("pauseBtn").tap("returnBtn").waitForScreen(Screen::Game);
    player.wait(2s).waitForAnswer();

    const service::Account account = player.account();
    EXPECT_EQ(account.stage, 1);
    EXPECT_EQ(account.bestStage, 1);
    EXPECT_GE(account.kills, 9);
    EXPECT_GT(account.gold, 1000);
    EXPECT_EQ(account.gold, data().getGold());
}

TEST(Stage, AStoryHoldsTheNextStageBack) {
    Player player = inFight({.stage = 4});
    winStage(player).wait(5s);
    EXPECT_EQ(battleOf(player).state.playStatus, PLAY_END);
    EXPECT_EQ(QuestMgr::getInstance().getQuestState(rules::QUEST_STORY, 1), rules::QUEST_CLEAR);
    EXPECT_FALSE(player.canTap("pauseBtn"));

    // Five seconds have passed without a new stage; this call is what lets the game go on.
    player.game().getScreen<InBattle>().nextStageInit();
    waitForStatus(player, PLAY_BATTLE);
    EXPECT_EQ(checkpoint().nowStage, 5);
}

TEST(Stage, DefeatIsRetriedByTheButtonOrTheCountdownWithoutRewards) {
    Player player = inFight({.stage = 7});
    BattleVisit& battle = battleOf(player);
    for (const bool byButton : {true, false}) {
        loseStage(player);
        EXPECT_FALSE(player.game().getScreen<InBattle>().pauseGame());
        if (byButton) player.tap("restartBtn");
        // The button has to restart the stage within a second, while the countdown first runs
        // through its digits and is allowed 8 s.
        waitForStatus(player, PLAY_START, byButton ? 1s : 8s);
        EXPECT_THAT(battle.field.active(), testing::IsEmpty());
        EXPECT_EQ(battle.getRauk().sta(), battle.getRauk().msta());
        waitForStatus(player, PLAY_BATTLE).tick();
        EXPECT_FALSE(player.canTap("restartBtn"));
    }
    EXPECT_EQ(data().myNowStage0, 7);
    EXPECT_EQ(data().getGold(), 1000);
}

TEST(Stage, AShotThatOutlivesTheLastMonsterDoesNoHarm) {
    Player player = inFight();
    BattleVisit& battle = battleOf(player);
    winStage(player);
    // The shot is fired after the win and the field is then emptied, so it flies on with no
    // monster left. The unit is brought down to 1 stamina, where even the smallest hit would show.
    battle.makeMonShot(faceOnly(player, R1, 400));
    battle.field.dismissAll();
    battle.getRauk().damageRauk(battle.getRauk().sta() - 1);
    player.wait(1.2s);
    EXPECT_EQ(battle.getRauk().sta(), 1);
    waitForStatus(player, PLAY_BATTLE);
}

TEST(Stage, TheTimeMachineTakesNoTouchAndLeavesOnce) {
    for (const bool dead : {false, true}) {
        Player player = inFight(veteran(30));
        slay(player, *battleOf(player).field.active().front());
        if (dead)
            loseStage(player).tap("timeMaBtn");
        else
            player.tap("timemaBtn");
        // The second tap must not start another journey, which the single use counted at the end
        // confirms.
        player.tap("okBtn").tap("okBtn").waitForAnswer();
        ASSERT_EQ(data().myNowStage0, 0);

        for (const char* button : {"pauseBtn", "timemaBtn", "questBtn", "continueBtn", "restartBtn", "skillBtn0"})
            EXPECT_FALSE(player.canTap(button)) << button;
        InBattle& screen = player.game().getScreen<InBattle>();
        // These calls go past the buttons and must change nothing once the time machine has
        // started.
        screen.continueGame();
        screen.restartStage();
        screen.gotoGame();
        const int kills = data().myMaxKill;
        slay(player, faceOnly(player, M1, 300));
        EXPECT_EQ(data().myMaxKill, kills);
        player.wait(1s);
        EXPECT_FALSE(player.game().isChangingScreen());
        EXPECT_FALSE(battleOf(player).state.inPlay());
        EXPECT_FALSE(SaveMgr::getInstance().isBattleLocal());

        player.waitForScreen(Screen::Game, 90s).wait(3s).waitForAnswer();
        EXPECT_EQ(player.account().stage, 0);
        EXPECT_EQ(player.account().timeMachineUses, 1);
    }
}

TEST(Stage, LeavingAtAnAwkwardMomentLeavesNothingBehind) {
    const std::map<std::string, std::function<void(Player&)>> moments{
        {"entry", [](Player& player) { player.wait(0.8s); }},
        {"portrait", [](Player& player) { waitForStatus(player, PLAY_BATTLE).tap("skillBtn1"); }},
        {"special", [](Player& player) { waitForStatus(player, PLAY_BATTLE).tap("skillBtn0").wait(2.5s); }},
        {"dash", [](Player& player) { waitForStatus(player, PLAY_BATTLE).tap("raukBtn0").wait(0.3s); }},
        {"coins", [](Player& player) { slay(waitForStatus(player, PLAY_BATTLE), faceOnly(player, B1, 300)); }},
        {"clear", [](Player& player) { winStage(player).wait(1.4s); }},
        {"death", [](Player& player) { loseStage(waitForStatus(player, PLAY_BATTLE)).wait(0.9s); }},
        {"retry", [](Player& player) { loseStage(waitForStatus(player, PLAY_BATTLE)).tap("restartBtn").wait(0.4s); }},
    };
    // One player goes through the moments in turn, so anything a visit leaves behind reaches the
    // next one. The map runs them in the order of their names, not in the order written.
    Player player = Player::inLobby(veteran());
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        reach(player.enterBattle());
        const int stage = data().myNowStage0, gold = data().getGold();
        player.game().getScreen<InBattle>().gotoGame();
        // The 8 s after the return give late timers and effects of the abandoned fight the time to
        // show themselves.
        player.waitForScreen(Screen::Game, 90s).wait(8s).waitForAnswer();
        EXPECT_EQ(player.game().getScreen<InBattle>().visit(), nullptr);
        EXPECT_EQ(data().myNowStage0, stage);
        EXPECT_EQ(player.account().gold, gold);
    }
}

}  // namespace
}  // namespace test
