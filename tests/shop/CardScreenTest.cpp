/*
 * Checks how the card strips of the shop and the upgrade screens react to fingers and how their
 * words fit. Scrolling is read from the position of the strip, and taps are recognised by the
 * message they open. Touches go in either as whole drags by the Player or one phase at a time, and
 * the game has to run some frames before their effect on motion can be read.
 */
#include "engine/display/Stage.h"
#include "game/screens/InGame.h"
#include "shop/ShopTest.h"

namespace test {
namespace {

using game::TouchPhase;

/// How far the selected strip is scrolled.
double offset(const Player& player) {
    // The cards sit in a common parent that moves as a whole: 0 is the start, and negative values
    // are further along.
    return card(player, 0).parent()->x();
}

// Feeds the stage directly and lets no time pass, so a finger can stay down across several frames.
void touch(int finger, TouchPhase phase, double x) {
    engine::Stage::getInstance().touch(finger, phase, {x, 300});
}

TEST(CardStrip, AFingerThatTravelsFivePointsDoesNotTap) {
    Player player = Player::inLobby();
    openTab(player, SELECT_DRAW_E);
    // 3 across and 4 down is a distance of exactly 5, which counts as a drag. With 3 and 3 it is
    // about 4.24, still a tap.
    EXPECT_EQ(dismiss(player.drag({150, 300}, {153, 304})), std::nullopt);
    EXPECT_EQ(dismiss(player.drag({150, 300}, {153, 303})), Msg::BuyEqpConfirm);
}

TEST(CardStrip, CoastsToItsEndAndSpringsBackFromBeyondIt) {
    Player player = Player::inLobby();
    openTab(player, SELECT_DRAW_E).drag({700, 300}, {400, 300}, 0.1s);
    EXPECT_NEAR(offset(player), -300, 50);
    // Six cards at a pitch of 221, the last 220 wide, make 5 * 221 + 220 = 1325. In a view of 760
    // the strip ends at 760 - 1325 = -565.
    EXPECT_NEAR(offset(player.wait(2s)), 760 - (5 * 221 + 220), 0.1);

    // Three cards fit, so every offset is beyond an end.
    openTab(player, SELECT_ITEM);
    touch(0, TouchPhase::Began, 200);
    touch(0, TouchPhase::Moved, 300);
    // While the finger is down the strip stays where it was pulled; the spring starts on release.
    // The first frame then takes it from 100 to 80.
    EXPECT_EQ(offset(player.wait(0.1s)), 100);
    touch(0, TouchPhase::Ended, 300);
    EXPECT_DOUBLE_EQ(offset(player.tick()), 80);
    EXPECT_EQ(offset(player.wait(1s)), 0);
}

TEST(CardStrip, KeepsItsPlaceThroughATabChangeAndAQuickTap) {
    Player player = Player::inLobby();
    const double rest = offset(openTab(player, SELECT_DRAW_E).drag({500, 300}, {400, 300}, 0.2s).wait(2s));
    // Past -100 the strip has coasted beyond the drag itself, so the place to keep is neither 0
    // nor where the finger left it.
    ASSERT_LT(rest, -100);
    EXPECT_EQ(offset(openTab(player, SELECT_DRAW_W)), 0);

    openTab(player, SELECT_DRAW_E);
    touch(0, TouchPhase::Began, 400);
    player.tick();
    touch(0, TouchPhase::Ended, 400);
    EXPECT_EQ(offset(player.wait(1s)), rest);
}

TEST(CardStrip, FollowsOneFingerAtATime) {
    Player player = Player::inLobby();
    openTab(player, SELECT_DRAW_E);
    touch(0, TouchPhase::Began, 400);
    touch(1, TouchPhase::Began, 150);
    // Two points are too few for a drag, so if this finger were followed, lifting it would tap the
    // first card and open a message.
    touch(1, TouchPhase::Moved, 148);
    touch(1, TouchPhase::Ended, 148);
    EXPECT_EQ(offset(player), 0);
    EXPECT_EQ(dismiss(player), std::nullopt);
}

TEST(CardScreens, ReopenedWhileClosingStayOpenOnTheirLastTab) {
    Player player = Player::inLobby();
    game::InGame& lobby = player.game().getScreen<game::InGame>();
    const auto reopen = [&](game::LobbyInterface screen) {
        lobby.setInterface(game::InGame::INTER_MAIN);
        // Short enough that the screen is still closing when it is asked for again.
        player.wait(0.1s);
        lobby.setInterface(screen);
        return player.wait(1s).canTap("card0");
    };
    openTab(player, SELECT_GOLD);
    EXPECT_TRUE(reopen(game::InGame::INTER_SHOP));
    EXPECT_TRUE(player.sees("Lucky Chest"));

    openTab(player.tap("mainBtn").wait(1s), SELECT_UPG);
    EXPECT_TRUE(reopen(game::InGame::INTER_DEV));
    EXPECT_TRUE(player.sees("Satellite Bombardment"));
}

// The driver fails on any showing text that overflows its box or lacks a glyph.
TEST(CardScreens, EveryCardFitsItsWordsInEachLanguage) {
    struct Case {
        game::Lang lang;
        std::string_view meat, speed;
    };
    for (const Case& each : {
             Case{game::Lang::Ko, "고기 구매 | 보유 개수: 5개 | 2000 gold",
                  "Lv.1 전투속도증가 | 전투 속도: 1배 ▶ 1.5배 | 300 jewels"},
             Case{game::Lang::En, "Buy Meat | Owned: 5 | 2000 gold",
                  "Lv.1 Battle Speed | Battle Speed: x1 ▶ x1.5 | 300 jewels"},
             Case{game::Lang::Ja, "肉購入 | 保有個数: 5 | 2000 gold",
                  "Lv.1 戦闘速度増加 | 戦闘速度: x1 ▶ x1.5 | 300 jewels"},
         }) {
        Player player = Player::inLobby({.lang = each.lang, .account = [](Account& account) {
                                             account.meat = 5;
                                             // One below the 99 and 49 at which the attack and
                                             // meat upgrades show MAX, so those cards still have
                                             // to fit both a current and a next value.
                                             account.upgradeLevels = {98, 98, 98, 48};
                                             account.skillLevels.fill(48);
                                         }});
        // Opening a tab is a check in itself. SELECT_ITEM comes last because the readings below
        // are of its cards.
        for (const game::ShopTab tab : {SELECT_DRAW_W, SELECT_GOLD, SELECT_FREE, SELECT_ITEM}) openTab(player, tab);
        EXPECT_EQ(readCard(player, 0), each.meat);
        EXPECT_EQ(readCard(player, 1), each.speed);
        tapCard(player, 0).tap("cancelBtn").tap("mainBtn").wait(1s);
        openTab(player, SELECT_UPG).tap("mainBtn");
    }
}

}  // namespace
}  // namespace test
