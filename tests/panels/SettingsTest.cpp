/*
 * Walks a simulated player through the settings sheet and the panels around it: sound switches,
 * logging out, resetting, the story list, the help text and the player's record. The checks read
 * the widgets as well as the state behind them, such as the volumes, the saved custno and the
 * account. Confirmations are answered one after the other with okBtn or cancelBtn, so the order of
 * taps in a chain matters.
 */
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/panels/HelpTexts.h"
#include "game/util/ScrollSprite.h"
#include "panels/PanelTest.h"

namespace test {
namespace {

using namespace game;

std::pair<int, int> musicAndEffects() {
    return {SoundMgr::getInstance().mVolume(), SoundMgr::getInstance().sVolume()};
}

TEST(Settings, SoundSwitchesAreKeptAcrossARestart) {
    Player player = Player::inLobby();
    // Opening twice must not arm a switch twice.
    player.tap("setupBtn").tap("setupBtn");
    // The number is shown as twelve stars followed by its characters from the thirteenth on.
    EXPECT_TRUE(player.sees("Tester") && player.sees("************" + player.custno().substr(12)));
    player.tap("musicBtn").tap("gcmBtn").restartGame();
    EXPECT_EQ(musicAndEffects(), std::pair(0, 1));

    // A second tap turns the music back on while the effects go off, so (0, 1) becomes (1, 0).
    // Both values change, which shows that each switch is saved by itself.
    player.tap("setupBtn").tap("musicBtn").tap("effBtn").restartGame();
    EXPECT_EQ(musicAndEffects(), std::pair(1, 0));
}

TEST(Settings, LoggingOutLeavesTheAccountToContinue) {
    Player player = Player::inLobby({.gold = 4321});
    player.tap("setupBtn").tap("setupLogoutBtn").tap("cancelBtn");
    EXPECT_TRUE(SaveMgr::getInstance().getCustno());

    // Logging out forgets the custno saved with the game, but the account stays with the service;
    // continuing brings its 4321 gold back.
    player.tap("setupLogoutBtn").tap("okBtn").waitForScreen(Screen::Intro);
    EXPECT_FALSE(SaveMgr::getInstance().getCustno());
    player.tap("continueBtn").waitForScreen(Screen::Game).wait(2s);
    EXPECT_EQ(data().getGold(), 4321);
    EXPECT_FALSE(player.find("setupOkBtn"));
    EXPECT_TRUE(player.tap("setupBtn").sees(player.custno().substr(12)));
}

TEST(Settings, ResettingTakesTwoConfirmations) {
    Player player = Player::inLobby({.gold = 4321});
    // Accepts the first question and cancels the second. Waiting for an answer gives a reset sent
    // too early the time to take effect, so that the gold would reveal it.
    player.tap("setupBtn").tap("setupInitBtn").tap("okBtn").tap("cancelBtn").waitForAnswer();
    EXPECT_EQ(player.account().gold, 4321);

    player.tap("setupInitBtn").tap("okBtn").tap("okBtn").waitForScreen(Screen::Intro);
    // The missing continueBtn means something only after the intro has made its offer, hence the
    // wait for newBtn first.
    player.waitUntil("the offer of a new game", [&] { return player.canTap("newBtn"); });
    EXPECT_FALSE(player.find("continueBtn"));
}

TEST(Settings, TheStoryListOpensAboveThemAndGivesThemBack) {
    Player player = Player::inLobby();
    EXPECT_FALSE(player.tap("setupBtn").tap("storyBtnTxt").wait(1s).canTap("musicBtn"));
    EXPECT_TRUE(player.tap("closeBtnTxt").canTap("musicBtn"));
}

TEST(Help, OpensAtItsTopAndReturnsToTheSettings) {
    for (const Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Player player = Player::inLobby({.lang = lang});
        player.tap("setupBtn").tap("helpBtnTxt");
        for (const HelpSection& section : helpSections()) EXPECT_TRUE(player.sees(section.body.get()));
        EXPECT_FALSE(player.canTap("musicBtn"));
        // This reference is read again after the help has been closed and reopened, so the test
        // relies on the panel keeping the same sprite.
        const ScrollSprite& text = shown<ScrollSprite>(player, "helpText");
        player.drag({400, 330}, {400, 150});
        // The drag covers 180 units; the bound asks for a clear move and not for an exact offset.
        EXPECT_LT(text.scrollY(), -100);

        player.tap("infoCloseBtn");
        EXPECT_FALSE(player.canTap("startBtn")) << "the sheet covers the lobby again";
        player.tap("helpBtnTxt").wait(1s);
        EXPECT_EQ(text.scrollY(), 0);

        player.tap("mainBtn");
        EXPECT_FALSE(player.find("helpText") || player.find("setupOkBtn"));
    }
}

TEST(PlayerInfo, ShowsTheRecordsAndLeadsToThePilots) {
    Player player = Player::inLobby({.stage = 7, .account = [](service::Account& account) {
                                         account.pilot = 1;
                                         account.timeMachineUses = 2;
                                         account.kills = 1234567;
                                         account.bestDamage = 8900;
                                         account.bestCombo = 45;
                                     }});
    player.tap("levelBtn");
    // Going through the parent of nameTxt collects the whole record in drawing order: name, stage,
    // time machine uses, kills, best damage and best combo.
    EXPECT_EQ(wordsOf(*shown(player, "nameTxt").parent()), "REDE|7|2|1234567|8900|45|");

    // Changed in the game's data while the panel is up; the next tap on levelBtn has to show the
    // name anew.
    data().setUserChar(DataMgr::NO_CHAR);
    EXPECT_EQ(wordsOf(player.tap("levelBtn"), "nameTxt"), "VAV|");

    player.tap("setupThumb").waitForScreen(Screen::Select);
    EXPECT_FALSE(player.find("nameTxt"));
}

}  // namespace
}  // namespace test
