/*
 * Tests the daily check-in from two sides. One test lets days pass and restarts the game, so the
 * gifts really reach the account; the others open the panel directly with made-up results to see
 * its tiles and wording.
 */
#include "game/net/Results.h"
#include "game/ui/panels/PopAttend.h"
#include "panels/PanelTest.h"

namespace test {
namespace {

using namespace game;

/// A letter for each tile: past, today (flashing) or future (dimmed).
std::string tileStates(const Player& player) {
    // The flash is tested first, so today's tile counts as today whatever its tint. Once the flash
    // has faded to 0, an undimmed tile reads as past.
    std::string states;
    for (int i = 0; i < 5; ++i) {
        DisplayObject& tile = shown(player, fmt::format("day{}", i));
        states += partOf(tile, "checkInFlash")->alpha() > 0 ? 't' : tile.tint().r < 1 ? 'f' : 'p';
    }
    return states;
}

TEST(CheckIn, SixDaysRunThroughOneCycleAndIntoTheNext) {
    const std::string_view gifts[]{"10 crystals|",           "10 crystals+1000Gold|", "15 crystals+2Meat|",
                                   "15 crystals+100Energy|", "50 crystals|",          "10 crystals|"};
    // Starts with no check-ins and no gold, so the sums at the end come from the gifts alone.
    Player player = Player::inLobby({.gold = 0, .account = [](service::Account& account) { account.checkIns = 0; }});
    EXPECT_FALSE(player.find("descTxt"));
    const int meat = player.account().meat;
    for (int day = 1; day <= 6; ++day) {
        player.skipDays(1).restartGame();
        EXPECT_EQ(wordsOf(player, "descTxt"),
                  fmt::format("Since you have checked-in for {} days,\n you have obtained {}", day, gifts[day - 1]));
        player.tap("closeBtnTxt");
    }
    // 10 + 10 + 15 + 15 + 50 + 10: the sixth day pays like the first, but without the extra of the
    // second.
    EXPECT_EQ(data().getJewel(), 110);
    EXPECT_EQ(data().getGold(), 1000);
    EXPECT_EQ(data().getEnergy(), 100);
    EXPECT_EQ(data().getMyItemNum(rules::ITEM_MEAT), meat + 2);
}

TEST(CheckIn, TilesShowTheCurrentCycle) {
    struct Case {
        CheckIn checkIn;
        std::string_view states, secondTile;
    };
    // Tiles come in fives: day 7 is the second tile of its cycle, so that tile reads 7days. A
    // count of -3 is shown as the first day, and a jewel list that is too short gives 0 for the
    // tiles beyond it.
    const Case cases[]{
        {{5, {1, 2, 3, 4, 5}}, "ppppt", "2days|2crystal\n+1000Gold|"},
        {{7, {1, 2, 3, 4, 5, 6}}, "ptfff", "7days|2crystal\n+1000Gold|"},
        {{-3, {1}}, "tffff", "2days|0crystal\n+1000Gold|"},
    };
    Player player = Player::inLobby();
    for (const auto& [checkIn, states, secondTile] : cases) {
        player.game().showCustomPopup<PopAttend>(checkIn);
        EXPECT_EQ(tileStates(player), states);
        EXPECT_EQ(wordsOf(player, "day1"), secondTile);
    }
    // Still the last case: the flash is over, so its first tile has turned from today to past.
    EXPECT_EQ(tileStates(player.wait(1.2s)), "pffff");
}

TEST(CheckIn, EachLanguagePlacesTheExtraAndTheEventJewels) {
    // Day 2 brings gold as its extra: Korean names it before the jewels, English and Japanese
    // after them. The event's 5 stay apart from the 20.
    for (const auto& [lang, gift] : {std::pair{Lang::Ko, "1000골드+20+5보석을"},
                                     {Lang::En, "20+5 crystals+1000Gold"},
                                     {Lang::Ja, "20+5宝石+1000ゴールドを"}}) {
        Player player = Player::inLobby({.lang = lang});
        player.game().showCustomPopup<PopAttend>(CheckIn{2, {}, 20, 5});
        EXPECT_TRUE(player.wait(1s).sees(gift)) << gift;
    }
}

}  // namespace
}  // namespace test
