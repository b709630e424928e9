/*
 * Sends account requests to the service and checks the answers against the accounts it stores. The
 * fixture supplies the current custno, the clock and the helpers: ask sends a request as given,
 * act sends one for the current account, and expectRefused names the error code. Tests change the
 * device ids in Main to play different devices and move the clock to let days pass.
 */
#include "ServiceTest.h"
#include "support/Nicknames.h"

namespace test {
namespace {

using Accounts = ServiceTest;
using game::Main;

TEST_F(Accounts, ANewPlayerSignsUpPlaysTheTutorialAndResets) {
    EXPECT_EQ(ask(Request::deviceLookup()).text("custno"), "none");
    // The name mixes Hangul with characters that mean something in URLs and JSON, and must come
    // back unchanged. The new number is stored in the fixture, so the later calls act for this
    // account.
    custno = ask(Request::newUser("공룡 \"&+%;--")).text("custno");
    EXPECT_EQ(custno.size(), 16u);

    const Answer info = ask(Request::gameInfo(custno));
    const json& user = info.value("user_info");
    EXPECT_EQ(info.integer("svrtime"), now);
    EXPECT_EQ(user["nick"], "공룡 \"&+%;--");
    EXPECT_EQ(user["tuto"], "Y");
    // No pilot is chosen yet. Choosing one with save_char below also ends the tutorial, so tuto
    // turns from Y to N.
    EXPECT_EQ(user["user_char"], -1);
    EXPECT_EQ(user["box_data"], "");
    EXPECT_EQ(json({user["slot_eqp"], user["slot_wea"], user["slot_box"]}), json({20, 20, 8}));
    ASSERT_EQ(info.value("eqp_list").size(), 1u);
    EXPECT_THAT(info.value("eqp_list")[0]["code"].get<std::string>(), testing::StartsWith("H"));
    // An empty list has to arrive as an array and not as null.
    EXPECT_EQ(info.value("wea_list"), json::array());
    EXPECT_EQ(info.value("quest")["story"], "0000000000000");

    expectRefused("E9001", "save_char", {{"char", 2}});
    EXPECT_EQ(act("save_char", {{"char", 1}}).integer("char"), 1);
    const Answer continued = ask(Request::continueUser(ask(Request::deviceLookup()).text("custno")));
    EXPECT_EQ(continued.flag(), "continue_user_db_gameinfo");
    EXPECT_EQ(continued.value("user_info")["tuto"], "N");

    EXPECT_TRUE(act("reset_user").ok());
    // The old number is unknown after the reset, and the device is free for a new account.
    EXPECT_EQ(ask(Request::gameInfo(custno)).code(), "E1001");
    EXPECT_EQ(ask(Request::deviceLookup()).text("custno"), "none");
}

TEST_F(Accounts, ADeviceHasOneAccountAndBlankIdsFindNone) {
    Main::AD_ID = "ad-1";
    const std::string first = ask(Request::newUser("One")).text("custno");
    EXPECT_NE(first, custno);
    // Signing up again from the same device gives back the first account instead of creating a
    // second.
    EXPECT_EQ(ask(Request::newUser("Two")).text("custno"), first);
    // The device id is new, but the unchanged AD_ID still leads to the account.
    Main::DEVICE_ID = "reinstalled";
    EXPECT_EQ(ask(Request::deviceLookup()).text("nick"), "One");

    Main::DEVICE_ID = "";
    for (const char* blank : {"", "00000000-0000-0000-0000-000000000000"}) {
        Main::AD_ID = blank;
        // Without a usable id the sign-up still works, but the lookup must not match it; otherwise
        // all such devices would share one account.
        EXPECT_TRUE(ask(Request::newUser("Blank")).ok());
        EXPECT_EQ(ask(Request::deviceLookup()).text("custno"), "none");
    }
}

TEST_F(Accounts, ANicknameIsKeptComposedOrRefused) {
    int devices = 0;
    for (const Nick& nick : NICKNAMES) {
        SCOPED_TRACE(testing::PrintToString(std::string(nick.sent)));
        // Each name needs a device of its own, because a device that has an account gets that one
        // back and the new name would never be tried.
        Main::DEVICE_ID = "device-" + std::to_string(++devices);
        const Answer answer = ask(Request::newUser(std::string(nick.sent)));
        // Read from the server directly, so a refused name is also shown to have left no account
        // behind. This custno hides the fixture's inside the loop.
        const std::optional<std::string> custno = server->accountOfDevice(Main::DEVICE_ID);
        EXPECT_EQ(custno ? std::optional(server->account(*custno).nick) : std::nullopt, nick.kept);
        EXPECT_EQ(answer.code(), nick.kept ? "TRUE" : "E9001");
    }
    EXPECT_EQ(ask(Request::newUser("\xff\xfe")).code(), "E9001");
}

TEST_F(Accounts, AStrangerGetsNoTotals) {
    for (const Request::Custno& stranger : {Request::Custno(), Request::Custno("' OR 1=1 --")}) {
        const Answer answer = ask(Request::action("upjewel", stranger));
        EXPECT_EQ(answer.code(), "E6001");
        // The total is absent and not 0, since a 0 could be taken for a real balance.
        EXPECT_EQ(answer.total("jewel"), std::nullopt);
    }
}

TEST_F(Accounts, CheckInPaysOnceADayThroughAFiveDayCycle) {
    struct Extra {
        int gold, meat, energy;
    };
    int day = 0;
    // The extras by day: none, gold, meat, energy, none. The sixth and seventh entries repeat the
    // first two, which shows the cycle starting over after five days.
    for (const Extra extra : {Extra{}, Extra{1000}, Extra{0, 2}, Extra{0, 0, 100}, Extra{}, Extra{}, Extra{1000}}) {
        const Account before = account();
        const Answer answer = act("attend");
        // day still counts the check-ins before this one, so it serves as the index from 0; the
        // next check raises it to the count from 1.
        EXPECT_EQ(answer.value("show_jewel")[day % 5], answer.integer("attend_jewel"));
        EXPECT_EQ(answer.integer("attend_cnt"), ++day);
        EXPECT_EQ(answer.integer("jewel"), before.jewels + answer.integer("attend_jewel"));
        EXPECT_EQ(answer.integer("gold"), before.gold + extra.gold);
        EXPECT_EQ(answer.integer("meat"), before.meat + extra.meat);
        EXPECT_EQ(answer.integer("energy"), before.energy + extra.energy);
        // A minute later it is still the same day and the check-in is refused; adding a whole day
        // then opens the next one.
        now += 60;
        expectRefused("E5001", "attend");
        now += DAY;
    }
}

TEST_F(Accounts, TheReviewRewardIsPaidOnceAndWaitsForThePoll) {
    // Linking reports an unchanged total of 0 jewels. The 50 arrive with the first upjewel; the
    // second pays 0 and leaves the total at 50.
    EXPECT_EQ(act("sns_link", {{"sns_type", "google"}}).total("jewel"), 0);
    expectRefused("E5001", "sns_link", {{"sns_type", "google"}});
    EXPECT_EQ(act("upjewel").integer("upjewel"), 50);
    const Answer second = act("upjewel");
    EXPECT_EQ(second.integer("upjewel"), 0);
    EXPECT_EQ(second.integer("jewel"), 50);
}

}  // namespace
}  // namespace test
