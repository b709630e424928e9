#include "game/ui/TopMsgBar.h"
#include "game/ui/TopWarnBar.h"
#include "game/ui/message/MessageTable.h"
#include "support/GameState.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game;
using rules::Currency;
using testing::EndsWith;

Player atTitle(const Setup& setup = {}) {
    return std::move(Player::withAccount(setup).wait(6s));
}

TEST(Messages, EveryOneFitsItsBoxInReadableLetters) {
    for (const Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Player player = atTitle({.lang = lang});
        data().myNowStage0 = 99;
        for (const Msg id : rules::allOf<Msg, MSG_NUM>()) {
            showMessage(id, {.card = 1, .text = "text"});
            const auto& body = shown<TextField>(player, "bodyTxt");
            EXPECT_FALSE(body.text().empty() || body.layout().overflows) << body.text();
            EXPECT_GE(body.layout().fontSize, 15) << body.text();
        }
    }
}

TEST(Messages, CarryTheirValues) {
    Player player = atTitle();
    data().myNowStage0 = 15;
    data().setCoupons({rules::SLOT_WEA, Currency::Energy}, 1);
    const std::vector<std::tuple<Msg, MsgData, std::string>> cases{
        {Msg::ConfirmGold, {.amount = 40000}, "Bought <font color='#FFCC00'>40000 Gold</font>."},
        {Msg::ShopGoldEnergyConfirm, {.card = 3}, "10,000 Gold</font> for <font color='#FF00FF'>100 energys</font>?"},
        {Msg::ExBoxSlotNum, {}, ">200 crystal</font>?"},
        {Msg::BuyEqpConfirm, {.draw = {rules::SLOT_WEA, Currency::Energy}}, ">free coupon</font>?"},
        {Msg::BuyEqpConfirm, {.draw = {rules::SLOT_WEA, Currency::Energy, true}}, ">1200 energys</font>?"},
        {Msg::BuyEqpConfirm, {.draw = {rules::SLOT_EQP, Currency::Energy}}, ">300 energys</font>?"},
        {Msg::Notice, {.text = "one\r\n{two}"}, "one\n{two}"},
    };
    for (const auto& [id, data, ending] : cases) EXPECT_THAT(composeMessage(id, data).body, EndsWith(ending));

    showMessage(Msg::ConfirmTimeMachine2);
    EXPECT_TRUE(player.sees("Reward: 30energys, 2crystals, Normal Equipment Free coupon 1"));
}

TEST(Messages, NoticeTitleIsWrittenAsEachLanguageWritesIt) {
    for (const auto& [lang, title] : {std::pair{Lang::Ko, "공지 사항"}, {Lang::En, "Notice"}, {Lang::Ja, "お知らせ"}}) {
        Player player = atTitle({.lang = lang});
        EXPECT_EQ(composeMessage(Msg::Notice, {.text = "text"}).title, title);
    }
}

TEST(Messages, WaitTheirTurnOnlyWhenAskedTo) {
    Player player = atTitle();
    PopMsg& box = PopMsg::getInstance();
    box.reinit(Msg::Notice, {.text = "first"});
    box.reinit(Msg::Notice, {.text = "second", .withCancel = true});
    box.reinit(Msg::Notice, {.text = "third"});
    EXPECT_TRUE(player.sees("first"));
    box.init(Msg::NotReady);
    EXPECT_TRUE(player.sees("Not ready."));
    EXPECT_TRUE(player.tap("okBtn").sees("second"));
    EXPECT_TRUE(player.tap("cancelBtn").sees("third"));
    EXPECT_FALSE(player.canTap("cancelBtn") || player.canTap("moreBtn"));
    EXPECT_TRUE(player.tap("okBtn").canTap("moreBtn"));
}

TEST(Messages, DecliningTheTimeMachineAtTheSecondQuestionRestartsTheCountdown) {
    Player player = atTitle();
    int restarts = 0;
    showMessage(Msg::ConfirmTimeMachine1, {.restartCountdown = [&] { ++restarts; }});
    player.tap("okBtn").tap("cancelBtn");
    showMessage(Msg::ConfirmTimeMachine1);
    player.tap("cancelBtn");
    EXPECT_EQ(restarts, 1);
}

TEST(TopBars, ToastsFollowOneAnother) {
    Player player = atTitle();
    for (const char* text : {"first", "second"})
        player.game().showCustomPopup<TopMsgBar>(TopMsgBar::Toast{.text = text});
    EXPECT_TRUE(player.wait(3.5s).sees("first"));
    player.game().showCustomPopup<TopMsgBar>(TopMsgBar::Toast{.text = "third"});
    EXPECT_TRUE(player.wait(0.2s).sees("second"));
    EXPECT_TRUE(player.wait(3.6s).sees("third"));
    EXPECT_FALSE(player.wait(3.6s).find("topBarBg"));
}

TEST(TopBars, ARepeatedWarningStartsOver) {
    Player player = atTitle();
    for (int i = 0; i < 3; ++i) {
        player.game().showCustomPopup<TopWarnBar>(TopWarnBar::NOT_ENOUGH_BOX);
        EXPECT_TRUE(player.wait(1.9s).sees("Supply Chest"));
    }
    EXPECT_FALSE(player.wait(0.2s).sees("Supply Chest"));
}

}  // namespace
}  // namespace test
