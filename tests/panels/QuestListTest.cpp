/*
 * Drives the quest panel through a simulated player. The tests seed an account with quests in
 * QUEST_CLEAR, tap through tabs and rows, and compare three places that must agree: the widgets on
 * screen, the game's own managers and the account held by the service. Rows are looked up by names
 * such as quest-story-0. A claim ends with a message popup, which has to be tapped away before the
 * next row is claimed.
 */
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/util/ScrollSprite.h"
#include "panels/PanelTest.h"

namespace test {
namespace {

using namespace game;
using enum rules::QuestGroup;
using enum rules::QuestState;

/// An account with these rewards waiting, and with the tutorial's paid unless it is one of them.
Setup waitingFor(std::vector<service::QuestId> quests) {
    // The vector is captured by value because the lambda runs after this function has returned.
    // Story 0 is set to done before the loop, so a test that lists it overwrites that with clear;
    // the other order would lose the waiting reward.
    return {.account = [quests](service::Account& account) {
        account.quests[{QUEST_STORY, 0}] = QUEST_DONE;
        for (const service::QuestId& quest : quests) account.quests[quest] = QUEST_CLEAR;
    }};
}

// Searches for barBtn inside the named row, since other rows have a button of the same name. The
// row must be showing that button, because the pointer from partOf is dereferenced. On return the
// answer has arrived, so the message can be checked at once.
Player& claim(Player& player, std::string_view row) {
    return player.tap(*partOf(shown(player, row), "barBtn")).waitForAnswer();
}

ScrollSprite& list(const Player& player) {
    return shown<ScrollSprite>(player, "questList");
}

// Ten upward drags of 160 ask for 1600 units of travel, and the wait gives the list time to come
// to rest before a row is looked up.
Player& scrollToEnd(Player& player) {
    for (int i = 0; i < 10; ++i) player.drag({300, 330}, {300, 170});
    return player.wait(2s);
}

TEST(QuestList, PaysEachKindOfRewardOnce) {
    Player player = Player::inLobby(waitingFor({{QUEST_STORY, 0},
                                                {QUEST_STORY, 1},
                                                {QUEST_STORY, 2},
                                                {QUEST_STORY, 3},
                                                {QUEST_STORY, 4},
                                                {QUEST_COMBO, 0},
                                                {QUEST_COMBO, 1}}));
    const service::Account before = player.account();
    player.tap("questBtn");
    EXPECT_EQ(wordsOf(player, "quest-story-0"), "Tutorial clear|Receive\nFree armor set|");

    // A failed ASSERT_EQ leaves just this lambda, so the remaining rows are skipped while the test
    // body goes on. The row name in the message tells which claim failed.
    const auto claimAll = [&](std::initializer_list<std::string_view> rows) {
        for (const std::string_view row : rows) {
            claim(player, row);
            ASSERT_EQ(message(), Msg::QuestReward) << row;
            player.tap("okBtn");
        }
    };
    claimAll({"quest-story-0", "quest-story-1", "quest-story-2", "quest-story-3", "quest-story-4"});
    EXPECT_FALSE(player.find("storyTabMark"));
    EXPECT_TRUE(player.find("battleTabMark"));
    player.tap("battleTab");
    claimAll({"quest-combo-0", "quest-combo-1"});

    // One piece was held before the claims and three come from the rewards.
    EXPECT_EQ(EqpMgr::getInstance().count(rules::SLOT_EQP), 1 + 3);
    EXPECT_EQ(EqpMgr::getInstance().count(rules::SLOT_WEA), 2);
    EXPECT_EQ(BuffMgr::getInstance().activeBuff().size(), 1U);
    EXPECT_EQ(data().getCoupons(*rules::questReward(QUEST_STORY, 3)->coupon()), 2);
    EXPECT_EQ(data().getJewel(), before.jewels + 20);
    EXPECT_EQ(data().getGold(), before.gold + 1000);
    EXPECT_EQ(data().getEnergy(), before.energy + 200);

    // Taken after both groups are claimed. The comparison after the restart covers the whole
    // account, so a reward paid a second time would show up in it.
    const service::Account paid = player.account();
    player.restartGame().tap("questBtn").tap("battleTab");
    EXPECT_EQ(wordsOf(player, "quest-combo-0"), "20Combo achieved|Complete|");
    EXPECT_FALSE(player.canTap("barBtn"));
    EXPECT_EQ(player.account(), paid);
}

TEST(QuestList, PutsWaitingRewardsFirstAndKeepsItsPlaceAfterAClaim) {
    Player player = Player::inLobby(waitingFor({{QUEST_TIMEMA, 0}, {QUEST_KILL, 2}, {QUEST_DAMAGE, 1}}));
    player.tap("questBtn").tap("battleTab");
    // The three waiting rows come first, in the list's own order and not in the order they were
    // seeded; the combo row, which is not cleared, follows them.
    EXPECT_THAT(wordsOf(list(player)), testing::ContainsRegex("^1000 achieve.*500 kill.*1 time machine.*20Combo"));
    EXPECT_EQ(wordsOf(player, "quest-combo-0"), "20Combo achieved|Clear reward\n1000|");

    // Pulled by the second row's button, which must not take that for a press.
    player.drag({530, 230}, {530, 200}, 2s).wait(1s);
    EXPECT_EQ(player.account().quests.at({QUEST_KILL, 2}), QUEST_CLEAR);
    // scrollY goes below zero as the content moves up. Without a real offset here, the later check
    // that the place is kept would prove nothing.
    const double scrolled = list(player).scrollY();
    ASSERT_LT(scrolled, 0);
    claim(player, "quest-kill-2");
    EXPECT_TRUE(player.sees("40Crystals"));
    player.tap("okBtn").tap("battleTab");
    EXPECT_EQ(list(player).scrollY(), scrolled);
    // Once kill-2 is paid, timema-0 moves up from the third place to the second, at y 45.
    EXPECT_EQ(shown(player, "quest-timema-0").y(), 45);

    // The range ends with the tab's own last row, and the tab is remembered.
    EXPECT_TRUE(scrollToEnd(player).find("quest-timema-6"));
    EXPECT_TRUE(player.find("quest-timema-3"));
    EXPECT_TRUE(scrollToEnd(player.tap("baseTab")).find("quest-slotBox-3"));
    EXPECT_TRUE(player.tap("closeBtnTxt").tap("questBtn").find("quest-raukLv-0"));
}

TEST(QuestList, ARefusedClaimStaysWaiting) {
    Player player = Player::inLobby(waitingFor({{QUEST_STORY, 0}}));
    player.tap("questBtn");
    // Lowers the limit in the game's data and keeps the old value for restoring it. One piece is
    // already held and the set adds three, so 4 pieces do not fit into 3 slots.
    const int slots = std::exchange(data().slotEqp, 3);
    claim(player, "quest-story-0");
    EXPECT_EQ(message(), Msg::BuyEqpNotEnoughtSlot);

    data().slotEqp = slots;
    // The argument is evaluated first, so the message is dismissed and the connection cut before
    // claim taps the row.
    claim(player.tap("cancelBtn").setOnline(false), "quest-story-0");
    EXPECT_EQ(message(), Msg::NetworkErrContinue);
    claim(player.tap("okBtn").setOnline(true), "quest-story-0");
    EXPECT_EQ(message(), Msg::QuestReward);
}

TEST(QuestList, InBattleItRefusesClaimsAndClosesWithoutTheLobby) {
    Player player = Player::inBattle(waitingFor({{QUEST_STORY, 4}}));
    claim(player.tap("questBtn"), "quest-story-4");
    EXPECT_EQ(message(), Msg::QuestRewardNotBattle);
    player.tap("okBtn").tap("closeBtnTxt").wait(1s);
    EXPECT_FALSE(player.find("questList"));
    EXPECT_EQ(player.account().questState({QUEST_STORY, 4}), QUEST_CLEAR);
}

}  // namespace
}  // namespace test
