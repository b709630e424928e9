/*
 * The shop, upgrades, selling, enhancing and chests are tested through the same requests that the
 * game sends. A test sets an account's funds or fields directly on the server, acts, and compares
 * both the reply and the stored account. Many requests carry a price, gain or limit of the
 * client's own, and the expected numbers show that the server works from its own figures instead.
 * Refusals are matched by code, which separates a lack of money from a bad request or a limit
 * reached.
 */
#include <set>

#include "ServiceTest.h"

namespace test {
namespace {

using Economy = ServiceTest;

TEST_F(Economy, APurchaseCostsItsOwnPriceAndIsRefusedOneShort) {
    // One purchase: the exact funds it needs, the code when they are one short, the reply values
    // to compare, and the gold it pays out. Reply keys that are not listed are not checked.
    struct Case {
        const char* flag;
        json::object_t keys;
        int gold, energy, jewels;
        const char* whenShort;
        json::object_t answer;
        int goldPaidOut = 0;
    };
    // Prices are totals: 99 of item0 at 2,000 gold each cost 198,000, and the count of 102
    // includes the 3 held before. The first upg_rauk case claims a price of 1 but has to pay 500.
    const Case cases[] = {
        {"charge_gold", {{"charge_type", "gold1"}}, 0, 0, 500, "E1001", {{"charge_amount", 400'000}}, 400'000},
        {"charge_gold", {{"charge_type", "gold3"}}, 0, 100, 0, "E1003", {{"charge_amount", 10'000}}, 10'000},
        {"buy_item", {{"buy_type", "item0"}, {"buy_cnt", 99}}, 198'000, 0, 0, "E2002", {{"cnt", 102}}},
        {"buy_eqp", {{"buy_type", "eqp_g"}}, 1500, 0, 0, "E3004", {{"buy_type", "eqp_g"}}},
        {"buy_eqp", {{"buy_type", "wea_e5"}}, 0, 1200, 0, "E3003", {{"buy_type", "wea_e5"}}},
        {"buy_eqp", {{"buy_type", "eqp_j"}}, 0, 0, 100, "E1001", {}},
        {"ex_slot", {{"slot_type", "box"}}, 0, 0, 200, "E1001", {{"slot_type", "box"}}},
        {"upg_rauk",
         {{"raukup_idx", 3}, {"raukup_lv", 0}, {"raukup_gold_price", 1}},
         500,
         0,
         0,
         "E2002",
         {{"raukup_lv", 1}}},
        {"upg_rauk", {{"raukup_idx", 1}, {"raukup_lv", 8}}, 0, 0, 50, "E2003", {{"raukup_idx", 1}, {"raukup_lv", 9}}},
        {"upg_skill", {{"skill_idx", 2}, {"skill_lv", 0}}, 300, 0, 0, "E2002", {{"skill_lv", 1}}},
        {"upg_shop_buff", {{"buff_idx", 1}, {"buff_lv", 0}}, 0, 0, 300, "E2003", {{"buff_lv", 1}}},
    };
    // The upgrade that is paid in jewels asks from level 8, which has to match the stored level.
    edit([](Account& a) { a.upgradeLevels[1] = 8; });
    for (const Case& c : cases) {
        SCOPED_TRACE(json(c.keys).dump());
        // Each case has a single price above zero, so only that one falls short; max keeps the
        // other funds at 0 instead of -1.
        setFunds(std::max(c.gold - 1, 0), std::max(c.energy - 1, 0), std::max(c.jewels - 1, 0));
        expectRefused(c.whenShort, c.flag, c.keys);

        // The same request is repeated with the exact sum, so a refusal that had changed the
        // account would show here.
        setFunds(c.gold, c.energy, c.jewels);
        const Answer answer = act(c.flag, c.keys);
        EXPECT_TRUE(answer.ok());
        for (const auto& [key, value] : c.answer) EXPECT_EQ(answer.value(key), value);
        EXPECT_EQ(account().gold, c.goldPaidOut);
        EXPECT_EQ(account().energy + account().jewels, 0);
    }
    // A fresh request reads the levels back from the account, so a reply that merely claimed an
    // upgrade is not enough.
    const json user = ask(Request::gameInfo(custno)).value("user_info");
    EXPECT_EQ(json({user["slot_box"], user["d_up_lv_1"], user["skil_lv_2"], user["buff_lv_1"]}), json({12, 9, 1, 1}));
}

TEST_F(Economy, MoneyCannotBuyPastALimitOrOutOfRange) {
    // There is money enough for these requests, so a refusal has to come from the limit, the level
    // or the name asked for.
    setFunds(1'000'000, 10'000, 10'000);
    edit([](Account& a) {
        a.upgradeLevels = {99, 5, 0, 49};
        a.skillLevels[0] = 49;
        a.boostLevels[0] = 4;
        a.chestSlots = 40;
        a.armourSlots = 5;
    });
    expectRefused("E2001", "upg_rauk", {{"raukup_idx", 0}, {"raukup_lv", 99}});
    expectRefused("E2001", "upg_rauk", {{"raukup_idx", 3}, {"raukup_lv", 49}});
    // The stored level is 5, so a request that starts from level 0 is out of step and is refused,
    // though the upgrade is not at its top.
    expectRefused("E2001", "upg_rauk", {{"raukup_idx", 1}, {"raukup_lv", 0}});
    expectRefused("E2001", "upg_skill", {{"skill_idx", 0}, {"skill_lv", 49}});
    expectRefused("E2001", "upg_shop_buff", {{"buff_idx", 0}, {"buff_lv", 4}});
    expectRefused("E4001", "ex_slot", {{"slot_type", "box"}});
    expectRefused("E4001", "buy_eqp", {{"buy_type", "eqp_g5"}});
    expectRefused("E9001", "upg_skill", {{"skill_idx", 4}, {"skill_lv", 0}});
    expectRefused("E9001", "charge_gold", {{"charge_type", "gold4"}});
    expectRefused("E9001", "buy_eqp", {{"buy_type", "eqp_x"}});
    // The accepted counts end at 99, so 100 is just outside. 4,294,967,297 is 2^32 + 1 and would
    // turn into 1 if it were cut to 32 bits.
    for (const json& count : {json(0), json(-1), json(100), json(1.5), json("2"), json(4'294'967'297), json()}) {
        expectRefused("E9001", "buy_item", {{"buy_type", "item0"}, {"buy_cnt", count}});
    }
}

TEST_F(Economy, OnlyASingleDrawSpendsACoupon) {
    // The five draws use up the gold, so the single draw that follows can only go through on the
    // coupon, and the next one is refused for lack of gold.
    setFunds(6000, 0, 0);
    edit([](Account& a) { a.coupons[rules::Coupon{rules::SLOT_WEA, rules::Currency::Gold}.index()] = 1; });
    const Answer five = act("buy_eqp", {{"buy_type", "wea_g5"}});
    EXPECT_EQ(five.value("item_list").size(), 5u);
    EXPECT_EQ(five.integer("free_gw"), 1);
    const Answer single = act("buy_eqp", {{"buy_type", "wea_g"}});
    EXPECT_EQ(single.integer("free_gw"), 0);
    EXPECT_EQ(ask(Request::gameInfo(custno)).value("wea_list").back(), single.value("item_list").at(0));
    expectRefused("E3004", "buy_eqp", {{"buy_type", "wea_g"}});
}

TEST_F(Economy, AnItemSellsOnceAtItsOwnPrice) {
    const int idx = give("WB12");
    setFunds(0, 0, 0);
    expectRefused("E2001", "sell_eqp", {{"sell_type", "eqp"}, {"sell_idx", idx}});
    // The claimed price of 999,999 is ignored: the sale pays 400.
    const json::object_t sale{{"sell_type", "wea"}, {"sell_idx", idx}, {"sell_price", 999'999}};
    EXPECT_EQ(act("sell_eqp", sale).integer("user_gold"), 400);
    expectRefused("E2001", "sell_eqp", sale);
    // A sold item's number is not given to the next item, so a repeated sale cannot hit something
    // else.
    EXPECT_NE(give("WB12"), idx);
}

TEST_F(Economy, EnhancingEatsOwnItemsOfTheSamePartAndStopsAtTheTop) {
    const int target = give("HD11"), small = give("HD12"), large = give("HS11"), spare = give("HD13");
    const auto feed = [&](std::vector<int> materials) {
        return json::object_t{{"upg_type", "eqp"}, {"upg_idx", target}, {"upg_exp", 9999}, {"mat_idx_list", materials}};
    };
    setFunds(2819, 0, 0);
    // The lists are empty, the target itself, one item twice, an item of another part, and one
    // with a number that is not held. They fail as wrong lists, while the valid list after them
    // fails for gold.
    for (const auto& wrong :
         std::vector<std::vector<int>>{{}, {target}, {small, small}, {give("BD11")}, {small, 999}}) {
        expectRefused("E2001", "upg_eqp", feed(wrong));
    }
    expectRefused("E2002", "upg_eqp", feed({small, large}));

    setFunds(5000, 0, 0);
    const Answer first = act("upg_eqp", feed({small}));
    const std::map<std::string, int> expByLuck{{"NORMAL", 10}, {"GOOD", 15}, {"GREAT", 20}};
    EXPECT_EQ(first.integer("upg_exp"), expByLuck.at(first.text("succ_mode")));
    EXPECT_EQ(first.value("mat_idx_list"), json({small}));
    EXPECT_EQ(first.integer("user_gold"), 4980);
    // Experience stops at 456 and the reply gives the gain, not the total: after a NORMAL 10 the
    // large item adds only 446. The target is then full, so the spare is refused.
    EXPECT_EQ(act("upg_eqp", feed({large})).integer("upg_exp"), 456 - first.integer("upg_exp"));
    expectRefused("E2001", "upg_eqp", feed({spare}));

    // The quest that this item earned outlives it.
    act("sell_eqp", {{"sell_type", "eqp"}, {"sell_idx", target}});
    EXPECT_TRUE(act("quest_reward", {{"qtype", 6}, {"qidx", 1}}).ok());
}

TEST_F(Economy, EachHeldChestPaysOnceAndNeverOverfillsAList) {
    expectRefused("E2001", "open_box", {{"box_data", "b3,b3"}});
    setFunds(0, 0, 0);
    // Forty chests meet room for three pieces of armour and one weapon. One item is already held,
    // so only three more fit.
    edit([](Account& a) {
        a.chests.assign(40, rules::Chest::B2);
        a.armourSlots = 3;
        a.weaponSlots = 1;
    });
    // The request names one chest and claims room for 99, yet all forty stored chests are paid out
    // within the stored slots.
    const Answer answer = act("open_box", {{"box_data", "b3"}, {"eqp_max", 99}, {"wea_max", 99}});
    ASSERT_EQ(answer.value("reward_arr").size(), 40u);
    std::map<char, int> paid;
    for (const json& reward : answer.value("reward_arr")) {
        // A reward in text is a letter followed by an amount, so "g500" would add 500 under 'g'.
        // An item arrives as something other than text and is counted as one 'i'.
        const std::string text = reward.is_string() ? reward : "i1";
        paid[text[0]] += std::stoi(text.substr(1));
    }
    const Account after = account();
    // The funds started at zero, so what the replies promise has to equal what the account now
    // holds.
    EXPECT_EQ(paid, (std::map<char, int>{{'g', after.gold}, {'e', after.energy}, {'j', after.jewels}, {'i', 3}}));
    EXPECT_EQ(after.items.size(), 4u);
    EXPECT_TRUE(after.chests.empty());
}

TEST_F(Economy, ConcurrentPurchasesNeverSpendTheSameGoldTwice) {
    setFunds(10'000, 0, 0);
    // Separate channels let the purchases overlap. At 2,000 gold each, 10,000 pays for exactly 5
    // of the 24, which takes the meat from 3 to 8.
    std::array<game::RequestChannel, 24> channels;
    std::multiset<std::string> codes;
    for (auto& each : channels) {
        each.send(Request::action("buy_item", custno, {{"buy_type", "item0"}, {"buy_cnt", 1}}),
                  [&](const Answer& answer) { codes.insert(answer.code()); });
    }
    runUntilQuiet();
    EXPECT_EQ(codes.count("TRUE"), 5u);
    EXPECT_EQ(codes.count("E2002"), 19u);
    EXPECT_EQ(account().gold, 0);
    EXPECT_EQ(account().meat, 8);
}

}  // namespace
}  // namespace test
