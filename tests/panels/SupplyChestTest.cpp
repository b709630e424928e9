/*
 * Checks the supply chest popup by turning its grid into a string with one letter per cell, so
 * that a whole layout fits into one comparison. Most tests go through the service and compare the
 * grid with the account; the last one puts its own data and its own answer into the game, to reach
 * contents the service is not asked for.
 */
#include <nlohmann/json.hpp>

#include "game/net/Answer.h"
#include "game/net/EconomyAnswers.h"
#include "game/objects/NumObj.h"
#include "panels/PanelTest.h"

namespace test {
namespace {

using namespace game;
using rules::Chest;

/// A letter for each of the first cells: locked, empty, chest, amount of a currency, or item.
std::string cells(const Player& player, int count) {
    std::string letters;
    for (int i = 0; i < count; ++i) {
        DisplayObject& cell = *partOf(shown(player, "chestGrid"), fmt::format("chest{}", i));
        // The order of the checks decides the letter when a cell shows more than one part: a lock
        // outranks the rest, and an amount outranks a chest icon. Hidden parts do not count,
        // because partOf skips invisible objects.
        letters += partOf(cell, "lock")       ? '#'
                   : partOf(cell, "amount")   ? 'a'
                   : partOf(cell, "eqpGrade") ? 'i'
                   : partOf(cell, "boxIcon")  ? 'c'
                                              : '.';
    }
    return letters;
}

Setup holding(int chests, int slots) {
    // 250 jewels pay for one purchase of slots, which costs 200. The counts are captured by value
    // because the lambda runs after this function has returned.
    return {.jewels = 250, .account = [=](service::Account& account) {
                account.chests.assign(chests, Chest::B3);
                account.chestSlots = slots;
            }};
}

TEST(SupplyChests, OpeningShowsEveryRewardUntilThePopupCloses) {
    Player player = Player::inLobby(holding(18, 20));
    player.tap("boxBtn");
    EXPECT_EQ(cells(player, 21), std::string(18, 'c') + "..#");

    // A failed request must leave the chests unopened, so the counter still reads 18/20.
    player.setOnline(false).tap("allOpenBtnTxt").waitForAnswer().tap("okBtn");
    EXPECT_EQ(wordsOf(player, "chestCounter"), "18/20|");

    player.setOnline(true).tap("allOpenBtnTxt").waitForAnswer();
    const std::string revealed = cells(player, 21);
    EXPECT_THAT(revealed, testing::MatchesRegex("[ai]{18}\\.\\.#"));
    // The account held one item before, so the number of item cells has to equal the growth of its
    // item list.
    EXPECT_EQ(std::ranges::count(revealed, 'i'), std::ssize(player.account().items) - 1);
    EXPECT_GT(player.account().items.size(), 1U);
    EXPECT_EQ(data().getGold(), player.account().gold);
    EXPECT_EQ(wordsOf(player, "chestCounter"), "0/20|");
    EXPECT_FALSE(player.canTap("allOpenBtnTxt"));

    // The revealed rewards belong to the open popup; after reopening, the 20 owned slots are empty
    // and the next cell is locked.
    player.tap("closeBtnTxt").tap("boxBtn");
    EXPECT_EQ(cells(player, 21), std::string(20, '.') + "#");
    EXPECT_FALSE(player.canTap("allOpenBtnTxt"));
}

TEST(SupplyChests, WithoutRoomForItemsTheyPayCurrencies) {
    auto setup = holding(18, 20);
    // Nineteen armour pieces and the one an account already has fill 20 places, and twenty weapons
    // fill as many again. The total of 40 at the end shows that no item was added.
    setup.items.assign(19, "HD11");
    setup.items.insert(setup.items.end(), 20, "WD11");
    Player player = Player::inLobby(setup);
    player.tap("boxBtn").tap("allOpenBtnTxt").waitForAnswer();
    EXPECT_EQ(cells(player, 18), std::string(18, 'a'));
    EXPECT_EQ(player.account().items.size(), 40U);
}

TEST(SupplyChests, SlotsAreBoughtUpToTheLimit) {
    Player player = Player::inLobby(holding(1, 36));
    // The first okBtn confirms the purchase and the second closes the message that follows the
    // answer. The four new slots bring 36 to the limit of 40.
    player.tap("boxBtn").tap("slotBtnS").tap("okBtn").waitForAnswer().tap("okBtn");
    EXPECT_EQ(wordsOf(player, "chestCounter"), "1/40|");
    EXPECT_EQ(cells(player, 40), "c" + std::string(39, '.'));
    EXPECT_EQ(player.account().jewels, 50);

    player.tap("slotBtnS");
    EXPECT_EQ(message(), Msg::MaxSlotNum);
}

TEST(SupplyChests, SurplusAndUnreadableEntriesAreLeftOut) {
    Player player = Player::inLobby(holding(3, 8));
    // Fifty chests for 8 slots: the grid shows eight and keeps the ninth cell locked.
    data().setBoxData(std::vector(50, Chest::B1));
    player.tap("boxBtn");
    EXPECT_EQ(cells(player, 9), "cccccccc#");

    auto rewards = nlohmann::json::parse(R"(["g5", "x9", "", null, {"code": "ZZ99"}, {"code": "AQ99", "atp": 7}])");
    // Six entries and these 44 make 50 rewards, again more than there are slots. An unreadable
    // entry leaves its own cell empty and does not shift the later ones, which gives "a....ia" for
    // the first seven.
    rewards.insert(rewards.end(), 44, "j30");
    const nlohmann::json body{{"info", {{"errcode", "TRUE"}}}, {"result", {{"reward_arr", rewards}}}};
    answers::openBox(player.game(), *Answer::parse(body.dump()));
    EXPECT_EQ(cells(player.wait(1s), 7), "a....ia");
    EXPECT_EQ(shown<NumObj>(player, "amount").num(), 30);
}

}  // namespace
}  // namespace test
