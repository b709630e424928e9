/*
 * Buys armour and weapons from the draw cards and follows the price, the slots and the coupons
 * through the purchase. A draw goes from the card to a confirmation, then to the service, then to
 * a reveal that is tapped through until the shop is back. Results are read from the game's own
 * inventory and from totals, which also compares with the service.
 */
#include "game/gameManager/EqpMgr.h"
#include "game/screens/InGame.h"
#include "shop/ShopTest.h"

namespace test {
namespace {

using rules::SLOT_EQP;
using rules::SLOT_WEA;

int owned(rules::Inventory inventory) {
    return game::EqpMgr::getInstance().count(inventory);
}

/// Confirms the card's draw and taps through its reveal, back to the shop.
void draw(Player& player, int idx) {
    tapCard(player, idx).tap("okBtn").waitForAnswer();
    const game::InGame& lobby = player.game().getScreen<game::InGame>();
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_EQ(lobby.getNowInter(), game::InGame::INTER_DRAW);
    // Stops as soon as the reveal is over. The cap of 60 taps, about 30 seconds of waiting, turns
    // a stuck reveal into a failure instead of an endless loop.
    for (int taps = 0; taps < 60 && lobby.getNowInter() == game::InGame::INTER_DRAW; ++taps)
        player.tapAt({400, 300}).wait(0.5s);
    ASSERT_EQ(lobby.getNowInter(), game::InGame::INTER_SHOP);
    player.wait(1s);
}

TEST(Draws, EachTierTakesItsCurrencyAndTheItemsSurviveARestart) {
    Player player = Player::inLobby({.gold = 1600, .jewels = 410, .energy = 320});
    draw(openTab(player, SELECT_DRAW_E), 0);
    draw(openTab(player, SELECT_DRAW_W), 2);
    draw(player, 5);

    player.restartGame();
    // Left over are 1600 - 1500 gold, 410 - 400 jewels and 320 - 300 energy. The armour is the
    // starting piece plus one; the weapons are one single draw plus five.
    EXPECT_EQ(totals(player), (Totals{100, 10, 20}));
    EXPECT_EQ(owned(SLOT_EQP), 2);
    EXPECT_EQ(owned(SLOT_WEA), 6);
}

TEST(Draws, ACouponStandsInForThePriceOfASingleDraw) {
    Player player = Player::inLobby({.account = [](Account& account) {
        account.coupons[rules::Coupon{SLOT_WEA, rules::Currency::Gold}.index()] = 1;
    }});
    openTab(player, SELECT_DRAW_E);
    EXPECT_EQ(readCard(player, 0), "Buy Normal Armor | Buy A~D level Armor | 1500 gold");
    // The marks share one name, so the tab a mark belongs to is told by its parent.
    const auto marked = [&](std::string_view tab) {
        return std::ranges::any_of(player.findAll("newMark"),
                                   [&](auto* mark) { return mark->parent()->name() == tab; });
    };
    EXPECT_FALSE(marked("drawETab"));
    EXPECT_TRUE(marked("drawWTab"));
    openTab(player, SELECT_DRAW_W);
    EXPECT_EQ(readCard(player, 0), "Buy Normal Weapon | Buy A~D level Weapon | 1 free");
    // The coupon is for a single draw, so the card for five keeps its price.
    EXPECT_EQ(readCard(player, 1), "Buy Normal Weapon x5 | Buy A~D level Weapon x5 | 6000 gold");

    draw(player, 0);
    EXPECT_EQ(readCard(player, 0), "Buy Normal Weapon | Buy A~D level Weapon | 1500 gold");
    EXPECT_FALSE(marked("drawWTab"));
    // The gold was 1000 all along, less than the price of 1500, so the coupon alone paid.
    EXPECT_EQ(totals(player), (Totals{1000, 0, 0}));
}

TEST(Draws, EveryItemNeedsASlot) {
    struct Case {
        game::ShopTab tab;
        int items, slots;
        Msg single, five;
    };
    // With 16 of 20 slots filled one more fits, but five would need 21. At 95 of 100 five fit
    // exactly; at 96 they would need 101, and with 100 slots the message is MaxSlotNum.
    for (const Case& each : {
             Case{SELECT_DRAW_E, 16, 20, Msg::BuyEqpConfirm, Msg::BuyEqpNotEnoughtSlot},
             Case{SELECT_DRAW_W, 20, 20, Msg::BuyWeaNotEnoughtSlot, Msg::BuyWeaNotEnoughtSlot},
             Case{SELECT_DRAW_E, 95, 100, Msg::BuyEqpConfirm, Msg::BuyEqpConfirm},
             Case{SELECT_DRAW_E, 96, 100, Msg::BuyEqpConfirm, Msg::MaxSlotNum},
         }) {
        SCOPED_TRACE(each.items);
        const bool armour = each.tab == SELECT_DRAW_E;
        // Every account starts with one piece of armour.
        Player player = Player::inLobby(
            {.items = std::vector<std::string>(each.items - armour, armour ? "HD11" : "WD11"),
             .account = [&](Account& account) { (armour ? account.armourSlots : account.weaponSlots) = each.slots; }});
        openTab(player, each.tab);
        // Dismissing cancels a confirmation, so nothing is bought and the second card faces the
        // same number of items.
        EXPECT_EQ(dismiss(tapCard(player, 0)), each.single);
        EXPECT_EQ(dismiss(tapCard(player, 1)), each.five);
    }
}

TEST(Draws, TheServiceRefusesWhatThePlayerCannotPay) {
    // Each amount is one short of its price: 1500 gold, 100 jewels, 300 energy. The confirmation
    // still opens, and the refusal comes after agreeing to it.
    Player player = Player::inLobby({.gold = 1499, .jewels = 99, .energy = 299});
    openTab(player, SELECT_DRAW_E);
    EXPECT_EQ(dismiss(tapCard(player, 0).tap("okBtn")), Msg::NotEnoughGold);
    EXPECT_EQ(dismiss(tapCard(player, 2).tap("okBtn")), Msg::NotEnoughEnergy);
    EXPECT_EQ(dismiss(tapCard(player, 4).tap("okBtn")), Msg::NotEnoughJewel);
    EXPECT_EQ(totals(player), (Totals{1499, 99, 299}));
    EXPECT_EQ(owned(SLOT_EQP), 1);
}

}  // namespace
}  // namespace test
