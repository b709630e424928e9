#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "support/GameState.h"
#include "support/Player.h"
#include "support/StubPeer.h"

namespace test {
namespace {

using namespace game;
using enum rules::Currency;

ConnectMgr& connection() {
    return ConnectMgr::getInstance();
}

/// The message on screen, which it closes.
std::optional<Msg> takeMessage() {
    const auto said = message();
    PopMsg::getInstance().destroy();
    return said;
}

/// A request that costs one currency.
struct Purchase {
    const char* name;
    rules::Currency currency;
    void (*send)();
};
const Purchase PURCHASES[] = {
    {"gold for jewels", Jewel, [] { connection().chargeGold(2); }},
    {"gold for energy", Energy, [] { connection().chargeGold(3); }},
    {"meat", Gold, [] { connection().buyItem(rules::ITEM_MEAT, 2); }},
    {"slots", Jewel, [] { connection().exSlot(rules::Storage::Chests); }},
    {"skill", Gold, [] { connection().upgSkill(rules::SKILL_GUN, 0, rules::skillPrice(0)); }},
    {"upgrade", Gold,
     [] { connection().upgRauk(rules::RAUK_UPG_DEF, 0, rules::upgradePrice(rules::RAUK_UPG_DEF, 0)); }},
    {"boost", Jewel, [] { connection().upgShopBuff(rules::SHOP_BUFF_BOX, 0, rules::shopBuffPrice(0)); }},
    {"normal draw", Gold,
     [] {
         connection().buyEqp({rules::SLOT_EQP, Gold});
     }},
    {"high draw", Energy,
     [] {
         connection().buyEqp({rules::SLOT_WEA, Energy});
     }},
    {"top draw", Jewel,
     [] {
         connection().buyEqp({rules::SLOT_EQP, Jewel, true});
     }},
};

TEST(Requests, APurchaseThatTheServiceFindsTooDearSetsTheWalletRight) {
    constexpr Msg SHORTAGES[] = {Msg::NotEnoughGold, Msg::NotEnoughEnergy, Msg::NotEnoughJewel};
    Player player = Player::inLobby({.gold = 1, .jewels = 1, .energy = 1});
    for (const Purchase& purchase : PURCHASES) {
        data().setTotal(purchase.currency, 99999);
        purchase.send();
        player.waitForAnswer();
        EXPECT_EQ(takeMessage(), SHORTAGES[rules::indexOf(purchase.currency)]) << purchase.name;
        EXPECT_EQ(data().getTotal(purchase.currency), 1) << purchase.name;
    }
}

TEST(Requests, ALostConnectionOrARefusalWithoutTotalsCostsNothing) {
    Player player = Player::inLobby({.gold = 7000, .jewels = 700, .energy = 700});
    player.setOnline(false);
    for (const Purchase& purchase : PURCHASES) {
        purchase.send();
        EXPECT_TRUE(player.game().isBusy());
        player.waitForAnswer();
        EXPECT_EQ(takeMessage(), Msg::NetworkErrContinue) << purchase.name;
    }
    for (const char* code : {"E1001", "E2001", "E2002", "E3003", "E9001"}) {
        const auto peer = StubPeer::refusing(code);
        for (const Purchase& purchase : PURCHASES) purchase.send();
        connection().getUpJewel();
        player.waitForAnswer();
        EXPECT_EQ(std::tuple(data().getGold(), data().getJewel(), data().getEnergy()), std::tuple(7000, 700, 700))
            << code;
    }
}

TEST(Requests, OnlyAPurchaseWipesAnAccountThatHasVanished) {
    Player player = Player::inLobby();
    const auto peer = StubPeer::refusing("E6001");
    connection().openBox();
    player.waitForAnswer();
    EXPECT_EQ(takeMessage(), Msg::ErrCustnoExit);
    EXPECT_TRUE(SaveMgr::getInstance().getCustno());

    connection().buyItem(rules::ITEM_MEAT, 1);
    EXPECT_TRUE(player.waitForAnswer().tap("okBtn").hasQuit());
    EXPECT_FALSE(SaveMgr::getInstance().loadCustnoLocal());
}

TEST(Requests, ConfirmedOffersAreBoughtWhileTheJewelsLast) {
    Player player = Player::inLobby({.gold = 0, .jewels = 260});
    showMessage(Msg::ExBoxSlotNum);
    player.tap("okBtn").waitForAnswer();
    EXPECT_EQ(takeMessage(), Msg::ExSlotComp);
    EXPECT_EQ(data().slotBox, 12);

    showMessage(Msg::ShopGoldJewelConfirm, {.card = 2});
    EXPECT_TRUE(player.tap("okBtn").waitForAnswer().sees("Bought 40000 Gold."));
    for (const Msg offer : {Msg::ExEqpSlotNum, Msg::ShopGoldJewelConfirm}) {
        showMessage(offer, {.card = 2});
        player.tap("okBtn");
        EXPECT_EQ(takeMessage(), Msg::NotEnoughJewelCharge);
    }
    EXPECT_EQ(std::tuple(data().getGold(), data().getJewel()), std::tuple(40000, 10));
    EXPECT_EQ(player.account().jewels, 10);
}

TEST(Requests, TheSpinnerStaysUntilTheLastAnswer) {
    Player player = Player::inLobby({.gold = 9000});
    connection().buyItem(rules::ITEM_MEAT, 1);
    connection().buyItem(rules::ITEM_MEAT, 1);
    player.waitUntil("the spinner to go", [&] { return !player.game().isBusy(); });
    EXPECT_EQ(data().getGold(), 5000);
}

TEST(Requests, ACheckpointOutlivesALostConnectionButNotARefusal) {
    Player player = Player::inLobby();
    int followUps = 0;
    const auto upload = [&](int gold) {
        data().initSaveObj();
        data().setGold(gold);
        SaveMgr::getInstance().saveBattleLocal();
        connection().saveBattleData([&] { ++followUps; });
        player.waitForAnswer();
        return std::tuple(takeMessage(), SaveMgr::getInstance().isBattleLocal(), followUps);
    };
    player.setOnline(false);
    EXPECT_EQ(upload(1100), std::tuple(Msg::NetworkErrIntro, true, 0));
    const auto peer = StubPeer::refusing("E9001");
    EXPECT_EQ(upload(1200), std::tuple(Msg::NetworkErrIntro, false, 0));
    player.setOnline(true);
    EXPECT_EQ(upload(1300), std::tuple(std::nullopt, false, 1));
    EXPECT_EQ(player.account().gold, 1300);
}

TEST(Requests, TheTimeMachineTakesTheBattlesLootAndLeavesNothingEquipped) {
    Player player = Player::inBattle({.stage = 15, .worn = {"HB11"}});
    SaveMgr::getInstance().saveBattleLocal();
    data().setGold(2345);
    data().myMaxDamage = 5000;
    connection().timemachineUser();
    player.waitForAnswer();
    EXPECT_FALSE(SaveMgr::getInstance().isBattleLocal() || data().getMyHead());
    EXPECT_TRUE(player.sees("Clear quest!!"));

    player.waitForScreen(Screen::Game).waitForAnswer();
    const service::Account account = player.account();
    EXPECT_EQ(std::tuple(account.stage, account.gold, account.energy), std::tuple(0, 2345, 30));
    EXPECT_EQ(account.bestDamage, 5000) << "a record set after the last checkpoint";
    EXPECT_EQ(std::tuple(data().myNowStage0, data().getGold(), data().getEnergy()), std::tuple(0, 2345, 30));
}

TEST(Requests, TheRewardForRatingArrivesWithTheNextPoll) {
    Player player = Player::inLobby();
    showMessage(Msg::ShopFreeGoogle);
    player.tap("okBtn").waitForAnswer();
    EXPECT_EQ(data().google, 1);
    EXPECT_EQ(player.openedLinks().size(), 1u);
    connection().getUpJewel();
    EXPECT_FALSE(player.game().isBusy());
    player.waitForAnswer();
    EXPECT_EQ(data().getJewel(), 50);
}

TEST(Requests, JewelsThatArriveDuringABattleJoinItsLootAndItsCheckpoint) {
    Player player = Player::inBattle({.jewels = 100});
    player.service().editAccount(player.custno(), [](service::Account& account) { account.waitingJewels = 50; });
    data().incJewel(3);
    SaveMgr::getInstance().saveBattleLocal();
    connection().getUpJewel();
    EXPECT_EQ(player.waitForAnswer().restartGame().account().jewels, 153);
}

}  // namespace
}  // namespace test
