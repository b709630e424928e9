/*
 * Checks what happens as the player arrives in the lobby: a battle checkpoint left on the device
 * is uploaded, the daily check-in is made, and notices and prompts appear. A simulated player
 * drives the real screens, while the account held by the test service shows what was stored.
 * Server and game totals are compared after the arrival, because both must agree.
 */
#include "game/Main.h"
#include "game/gameManager/SaveMgr.h"
#include "lobby/Lobby.h"

namespace test {
namespace {

using namespace game;

constexpr int BATTLE_EXP = 5000;

/// Leaves a checkpoint behind, as a battle does when the game is killed.
void winLoot() {
    data().incGold(700);
    data().incJewel(30);
    data().incExp(BATTLE_EXP);
    // Stages count from 0 here, so 2 is shown to the player as "3 Stage".
    data().myNowStage0 = data().myMaxStage0 = 2;
    data().inputBoxData(rules::Chest::B1);
    SaveMgr::getInstance().saveBattleLocal();
}

TEST(Arrival, BattleLootFreeCrystalsAndTheCheckInAllCount) {
    Player player = Player::inLobby();
    winLoot();
    // Read before the restart, so that the later comparison shows the experience surviving the
    // upload.
    const int attack = data().raukAtt();
    const int level = data().getRaukLv();
    player.service().editAccount(player.custno(), [](service::Account& account) { account.waitingJewels = 500; });

    player.skipDays(1).restartGame();

    const service::Account account = player.account();
    EXPECT_EQ(account.checkIns, 2);
    // 530 is the 30 from the battle plus the 500 waiting at the service. The total must be above
    // it, since the check-in adds more.
    EXPECT_GT(account.jewels, 530);
    EXPECT_EQ(data().getJewel(), account.jewels);
    EXPECT_GE(account.gold, 1700);
    EXPECT_EQ(data().getGold(), account.gold);
    EXPECT_FALSE(SaveMgr::getInstance().isBattleLocal());
    EXPECT_GT(level, 1);
    EXPECT_EQ(data().raukAtt(), attack);
    EXPECT_TRUE(player.sees(fmt::format("Lv.{}", level)));
    EXPECT_TRUE(player.sees("3 Stage"));
    EXPECT_TRUE(player.find("boxEff"));
}

TEST(Arrival, AFailedUploadKeepsTheCheckpointAndTheGreetingForTheNextEntry) {
    Player player = Player::inLobby();
    winLoot();
    player.skipDays(1).relaunch().tapTitle();
    // The connection is cut only once the screen change is under way, so the title has done its
    // part and the failure falls on the arrival.
    player.waitUntil("the way to the lobby", [&] { return player.game().isChangingScreen(); });
    player.setOnline(false).waitForScreen(Screen::Game).waitForAnswer().wait(2s);

    EXPECT_EQ(message(), Msg::NetworkErrIntro);
    EXPECT_FALSE(player.canTap("startBtn"));
    EXPECT_FALSE(player.sees(" Stage"));
    EXPECT_TRUE(SaveMgr::getInstance().isBattleLocal());

    player.setOnline(true).tap("okBtn").enterLobby();
    EXPECT_EQ(player.account().stage, 2);
    EXPECT_EQ(player.account().checkIns, 2);
}

TEST(Arrival, NoticesForThisVersionAndLanguageShowOnceARun) {
    const double version = Main::GAME_VERSION;
    test::Setup setup{.lang = Lang::Ja};
    // The fields are the Korean text, the text for other languages, and the lowest and highest
    // version. "Later" starts at too high a version, the second entry has no text for Japanese,
    // and "Second" starts exactly at this version, which still counts.
    setup.config.notices = {{"하나", "First", 0, 1000},
                            {"한국어만", "", 0, 1000},
                            {"나중", "Later", 999, 1000},
                            {"둘", "Second", version, 1000}};
    Player player = Player::inLobby(setup);

    EXPECT_TRUE(player.sees("First"));
    EXPECT_TRUE(player.tap("okBtn").wait(1s).sees("Second"));
    player.tap("okBtn").wait(1s);
    EXPECT_EQ(message(), std::nullopt);

    player.skipDays(1);
    lobbyOf(player).dispatch(NavigationEvent(NavigationEvent::gameToSelect));
    player.waitForScreen(Screen::Select).tap("okBtn").waitForScreen(Screen::Game).waitForAnswer();
    EXPECT_EQ(message(), std::nullopt);
    // Coming back from the pilot screen is no new arrival: even a day later it adds no check-in
    // within the same run.
    EXPECT_EQ(player.account().checkIns, 1);
}

TEST(Arrival, TheTutorialLeavesTheCheckInToTheFirstOrdinaryVisit) {
    Player player = Player::inLobby();
    LobbyArrival arrival;
    player.skipDays(1);

    // A tutorial visit must not use up the greeting; the same object still makes the check-in on
    // the next call.
    arrival.begin(true);
    EXPECT_EQ(player.waitForAnswer().account().checkIns, 1);
    arrival.begin(false);
    EXPECT_EQ(player.waitForAnswer().account().checkIns, 2);
}

TEST(Arrival, TheReviewPromptComesNowAndThenFromTheFifthStageUntilItIsTaken) {
    Player player = Player::inLobby();
    const auto prompts = [&](int bestStage, int reviewed) {
        data().myMaxStage0 = bestStage;
        data().google = reviewed;
        int count = 0;
        for (int entry = 0; entry < 100; ++entry) {
            LobbyArrival().begin(false);
            count += message() == Msg::ShopFreeGoogle;
            // Closes the message, so that a prompt from this entry is not counted again on the
            // next.
            PopMsg::getInstance().destroy();
        }
        return count;
    };
    EXPECT_EQ(prompts(3, 0), 0);
    EXPECT_EQ(prompts(4, 1), 0);
    // The prompt is random. At a chance of 0.3, a hundred entries spread by about 4.6 around 30,
    // so a margin of 15 leaves a chance failure very unlikely.
    EXPECT_NEAR(prompts(4, 0), 30, 15);
}

}  // namespace
}  // namespace test
