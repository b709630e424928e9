/*
 * Covers the other goods of the shop: meat, boosts, gold and the reward for a review. Purchases
 * are made through the cards and checked on the card's text, on the totals held by both game and
 * service, and often again after a restart, which shows that the result was not merely on screen.
 * Meat and gold ask before they buy, whereas a boost is bought by the tap itself.
 */
#include "game/objects/NumObj.h"
#include "shop/ShopTest.h"

namespace test {
namespace {

int number(const Player& player, std::string_view name) {
    return shown<game::NumObj>(player, name).num();
}

TEST(Meat, IsBoughtByTheCountAndSurvivesARestart) {
    Player player = Player::inLobby({.gold = 6000, .account = [](Account& account) { account.meat = 1; }});
    // The count starts at 1, so two taps make it 3. That costs 3 * 2000 = 6000, all the gold there
    // is, and brings the meat from 1 to 4.
    tapCard(openTab(player, SELECT_ITEM), 0).tap("buyMoreBtn").tap("buyMoreBtn").tap("okBtn").waitForAnswer();
    EXPECT_EQ(readCard(player, 0), "Buy Meat | Owned: 4 | 2000 gold");

    player.restartGame();
    EXPECT_EQ(data().getMyItemNum(rules::ITEM_MEAT), 4);
    EXPECT_EQ(totals(player), (Totals{0, 0, 0}));
}

TEST(Meat, TheCountRunsFromOneToNinetyNineAndStartsAnew) {
    Player player = Player::inLobby({.gold = 500'000});
    // At 1 the count goes no lower. From there 100 taps would give 101, but it stops at 99, for 99
    // * 2000 = 198,000.
    tapCard(openTab(player, SELECT_ITEM), 0).tap("buyLessBtn");
    EXPECT_EQ(number(player, "buyCount"), 1);
    for (int taps = 0; taps < 100; ++taps) player.tap("buyMoreBtn");
    EXPECT_EQ(number(player, "buyCount"), 99);
    EXPECT_EQ(number(player, "buyPrice"), 198'000);

    tapCard(player.tap("cancelBtn").waitForAnswer(), 0);
    EXPECT_EQ(number(player, "buyCount"), 1);
    EXPECT_EQ(number(player, "buyPrice"), 2000);
    EXPECT_EQ(totals(player), (Totals{500'000, 0, 0}));
}

TEST(Meat, TooLittleGoldLeadsToTheGoldTab) {
    // One short of the 4000 that two pieces cost, so the count chosen has to enter the check and
    // not just the single price.
    Player player = Player::inLobby({.gold = 3999});
    tapCard(openTab(player, SELECT_ITEM), 0).tap("buyMoreBtn").tap("okBtn");
    EXPECT_EQ(message(), Msg::NotEnoughGoldCharge);
    EXPECT_FALSE(player.find("buyCount"));
    EXPECT_TRUE(player.tap("okBtn").sees("Lucky Chest"));
    EXPECT_EQ(totals(player), (Totals{3999, 0, 0}));
}

TEST(Boosts, AreBoughtForJewelsUpToTheirTopLevel) {
    Player player = Player::inLobby({.jewels = 2699, .account = [](Account& account) {
                                         // Stored levels count from 0 and cards from 1, so 3 reads
                                         // as Lv.4. The purchase takes 2400 of 2699 jewels and
                                         // leaves 299, too few for the card after it.
                                         account.boostLevels = {3, 0};
                                     }});
    openTab(player, SELECT_ITEM);
    EXPECT_EQ(readCard(player, 1), "Lv.4 Battle Speed | Battle Speed: x2.5 ▶ x3 | 2400 jewels");
    tapCard(player, 1).waitForAnswer();
    EXPECT_EQ(readCard(player, 1), "Lv.5 Battle Speed | Battle Speed: x3 | MAX jewels");
    EXPECT_EQ(dismiss(tapCard(player, 1)), Msg::MaxLevel);
    EXPECT_EQ(dismiss(tapCard(player, 2)), Msg::NotEnoughJewelCharge);

    player.restartGame();
    EXPECT_EQ(data().getShopBuffLv(rules::SHOP_BUFF_SPEED), 4);
    EXPECT_EQ(totals(player), (Totals{1000, 299, 0}));
}

TEST(Gold, EachCardPaysWhatItShowsWhileThePlayerCanAffordIt) {
    Player player = Player::inLobby({.gold = 0, .jewels = 560, .energy = 100});
    openTab(player, SELECT_GOLD);
    const auto buy = [&](int idx) { return dismiss(tapCard(player, idx).tap("okBtn")); };
    // Runs as a chain, each step starting from the totals of the one before: 500 jewels for
    // 400,000 gold, 50 for 40,000, then 100 energy for 10,000. The first entry names its type so
    // that the others can be bare braces.
    for (const auto& [idx, after] :
         {std::pair{1, Totals{400'000, 60, 100}}, {2, {440'000, 10, 100}}, {3, {450'000, 10, 0}}}) {
        buy(idx);
        EXPECT_EQ(totals(player), after);
    }
    EXPECT_EQ(buy(0), Msg::ConfirmGold);
    // This card's yield varies, here from 3000 to 30,000 on top of 450,000, so the amount is kept
    // for the comparison after the restart.
    const int gold = data().getGold();
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(453'000), testing::Le(480'000)));

    EXPECT_EQ(buy(0), Msg::NotEnoughJewelCharge);
    EXPECT_EQ(buy(3), Msg::NotEnoughEnergy);
    EXPECT_EQ(totals(player.restartGame()), (Totals{gold, 0, 0}));
}

TEST(Review, IsRewardedOnce) {
    Player player = Player::inLobby();
    tapCard(openTab(player, SELECT_FREE), 3).tap("okBtn").waitForAnswer();
    EXPECT_EQ(player.account().reviewed, 1);
    EXPECT_EQ(player.openedLinks().size(), 1U);
    EXPECT_FALSE(player.find("card3"));

    // The restart shows that the card stays away because of the account and not just because this
    // session removed it.
    EXPECT_FALSE(openTab(player.restartGame(), SELECT_FREE).find("card3"));
}

TEST(Review, TakenOutsideTheShopRemovesItsCardToo) {
    Player player = Player::inLobby();
    // Opens the question directly, without the shop having been on screen.
    game::showMessage(Msg::ShopFreeGoogle);
    dismiss(player.tap("okBtn"));
    openTab(player, SELECT_FREE);
    EXPECT_FALSE(player.find("card3"));

    // Three cards fit the stage, so the strip no longer scrolls.
    const double home = card(player, 0).boundsIn(nullptr).x;
    // A drag may pull the strip for a moment, so the check waits until it would have sprung back.
    player.drag({600, 300}, {300, 300}).wait(2s);
    EXPECT_EQ(card(player, 0).boundsIn(nullptr).x, home);
}

TEST(Purchases, ALostConnectionIsReportedAndChangesNothing) {
    Player player = Player::inLobby({.gold = 9000, .jewels = 900});
    // A copy from before the attempts, for comparing the whole account at the end and not just its
    // totals.
    const Account before = player.account();
    player.setOnline(false);
    // The confirm flag tells whether the card asks before buying. The card is read before and
    // after, so a level or count raised ahead of the answer would show.
    const auto expectFailure = [&](int idx, bool confirm) {
        const std::string reading = readCard(player, idx);
        SCOPED_TRACE(reading);
        tapCard(player, idx);
        if (confirm) player.tap("okBtn");
        EXPECT_EQ(dismiss(player), Msg::NetworkErrContinue);
        EXPECT_EQ(readCard(player, idx), reading);
        EXPECT_EQ(totals(player), (Totals{9000, 900, 0}));
    };
    for (const game::ShopTab tab : {SELECT_DRAW_E, SELECT_GOLD, SELECT_ITEM}) {
        openTab(player, tab);
        expectFailure(0, true);
    }
    // The loop ended on SELECT_ITEM, so this is the speed boost, which is bought without a
    // question.
    expectFailure(1, false);
    player.tap("mainBtn").wait(1s);
    for (const game::DevTab tab : {SELECT_RAUK, SELECT_UPG}) {
        openTab(player, tab);
        expectFailure(0, false);
    }
    EXPECT_TRUE(player.account() == before);
}

}  // namespace
}  // namespace test
