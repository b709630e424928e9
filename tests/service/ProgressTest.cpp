/*
 * Plays a player's progress through the service's actions: battle checkpoints, time machine
 * journeys and quest rewards. The tests send an action, then compare its answer, the game info or
 * the stored account with worked totals. State carries over from step to step within a test, so
 * the expected numbers depend on the order of the calls. Where an action cannot reach a state
 * quickly, edit() writes it into the account directly.
 */
#include "ServiceTest.h"

namespace test {
namespace {

class Progress : public ServiceTest {
protected:
    // Builds a checkpoint that is accepted as it stands. `changes` replace single fields, so a
    // test that spoils one field knows what caused the refusal.
    json::object_t checkpoint(const json::object_t& changes = {}) const {
        json dat{{"svr_t", 5},     {"custno", custno}, {"gold", 7000},  {"jewel", 8},
                 {"energy", 90},   {"charExp0", 0},    {"charExp1", 0}, {"nowStage", 15},
                 {"maxStage", 15}, {"kill", 320},      {"damage", 600}, {"combo", 25},
                 {"rauk_lv", 10},  {"rauk_exp", 4000}, {"item_0", 1},   {"box", "b1,b3"}};
        dat.update(changes);
        return {{"dat", dat}};
    }

    static json::object_t quest(rules::QuestGroup group, int index) {
        // The string has a 1 for each quest before this one and a 2 at its own place: index 0
        // gives "2", index 1 gives "12".
        return {{"qtype", static_cast<int>(group)}, {"qidx", index}, {"qstr", std::string(index, '1') + "2"}};
    }
};

TEST_F(Progress, ACheckpointSetsTheTotalsAndIsHarmlessTwice) {
    ASSERT_TRUE(act("save_battle", checkpoint()).ok());
    const json user = ask(Request::gameInfo(custno)).value("user_info");
    const json::object_t expected{{"user_gold", 7000}, {"jewel", 8},         {"user_energy", 90}, {"now_stage0", 15},
                                  {"max_kill", 320},   {"max_damage", 600},  {"max_combo", 25},   {"rauk_exp", 4000},
                                  {"item_0", 1},       {"box_data", "b1,b3"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(user[key], value) << key;

    // Opening a box changes the account after the upload. If the same checkpoint were applied a
    // second time, it would bring back "b1,b3" and the comparison below would fail.
    act("open_box");
    const Account opened = account();
    EXPECT_TRUE(act("save_battle", checkpoint()).ok());
    EXPECT_TRUE(account() == opened);

    // The current stage may fall to 1, but the best stage and best combo keep their 15 and 25.
    act("save_battle", checkpoint({{"nowStage", 1}, {"maxStage", 1}, {"combo", 0}}));
    EXPECT_EQ(std::tuple(account().stage, account().bestStage, account().bestCombo), std::tuple(1, 15, 25));
}

TEST_F(Progress, AForeignOrMalformedCheckpointIsRefusedWhole) {
    expectRefused("E2001", "save_battle", checkpoint({{"custno", server->openAccount("other", "Other")}}));
    expectRefused("E9001", "save_battle", {{"dat", nullptr}});
    for (const auto& fault : std::vector<json::object_t::value_type>{{"combo", -1},
                                                                     {"gold", "lots"},
                                                                     {"energy", nullptr},
                                                                     {"box", "b1,b4"},
                                                                     {"box", "b1,b1,b1,b1,b1,b1,b1,b1,b1"}}) {
        expectRefused("E9001", "save_battle", checkpoint({fault}));
    }
}

TEST_F(Progress, TheTimeMachinePaysItsLadderAndKeepsWhatWasEarned) {
    edit([](Account& a) { a.upgradeLevels[0] = 4; });
    const auto items = account().items;
    // Naming stage 300 in `nstage` wins nothing by itself. Further down, a null `dat` does work,
    // once the account itself stands at stage 80.
    expectRefused("E2001", "timemachine", {{"nstage", 300}, {"dat", nullptr}});
    expectRefused("E2001", "timemachine", checkpoint({{"nowStage", 14}}));

    const json user = act("timemachine", checkpoint()).value("user_info");
    // The journey adds to what the checkpoint uploads: energy goes from 90 to 120 and jewels from
    // 8 to 10. The current stage and rauk_exp return to 0, while the best stage and the upgrade
    // level stay.
    const json::object_t expected{{"user_gold", 7000}, {"user_energy", 120}, {"jewel", 10},
                                  {"free_ge", 1},      {"now_stage0", 0},    {"max_stage0", 15},
                                  {"rauk_exp", 0},     {"time_ma_num", 1},   {"d_up_lv_0", 4}};
    for (const auto& [key, value] : expected) EXPECT_EQ(user[key], value) << key;
    EXPECT_TRUE(account().items == items);
    // Unlike save_battle, the same checkpoint sent again is refused here, so a journey cannot be
    // paid twice.
    expectRefused("E2001", "timemachine", checkpoint());

    // Level 10 was reached before the journey.
    EXPECT_EQ(act("quest_reward", quest(rules::QUEST_RAUK_LV, 1)).integer("free_gw"), 2);
    expectRefused("E2001", "quest_reward", quest(rules::QUEST_RAUK_LV, 2));

    edit([](Account& a) { a.stage = 80; });
    EXPECT_EQ(act("timemachine", {{"dat", nullptr}}).value("user_info")["free_ee"], 1);
}

TEST_F(Progress, AQuestPaysOnceWhenReachedOrUploadedAndNeverReopens) {
    expectRefused("E2001", "quest_reward", quest(rules::QUEST_COMBO, 0));
    // A quest that is not reached gives E2001, but an index outside the list gives E9001. The
    // combo record has seven digits, so its indexes run from 0 to 6.
    expectRefused("E9001", "quest_reward", quest(rules::QUEST_COMBO, 7));
    act("save_battle", checkpoint());
    // The checkpoint's 7000 gold and a reward of 1000.
    EXPECT_EQ(act("quest_reward", quest(rules::QUEST_COMBO, 0)).integer("user_gold"), 8000);

    // The first digit tries to reopen the paid quest 0, the second makes quest 1 payable, and the
    // third claims that quest 2 is paid already. The record at the end, "2200000", shows that only
    // the second took effect, followed by its payment.
    EXPECT_TRUE(act("update_quest", {{"quest_data", {{"combo", "1120000"}}}}).ok());
    EXPECT_EQ(act("quest_reward", quest(rules::QUEST_COMBO, 1)).integer("user_energy"), 290);
    expectRefused("E2001", "quest_reward", quest(rules::QUEST_COMBO, 0));
    EXPECT_EQ(ask(Request::gameInfo(custno)).value("quest")["combo"], "2200000");
}

TEST_F(Progress, TheFirstStoryQuestsPayASetASpeedBuffAndASet) {
    edit([](Account& a) {
        a.bestStage = 10;
        a.armourSlots = 3;
    });
    // The stage is high enough already, as adding a fourth armour slot is all that makes the same
    // claim succeed.
    expectRefused("E4001", "quest_reward", quest(rules::QUEST_STORY, 0));
    edit([](Account& a) { a.armourSlots = 4; });

    // First letters of the item codes that each quest gives, armour before weapons and in the
    // order of the answer. The middle quest gives no item, only its buff.
    const char* parts[] = {"HBL", "", "WA"};
    for (int index = 0; index < 3; ++index) {
        const Answer answer = act("quest_reward", quest(rules::QUEST_STORY, index));
        // Only the flag of the quest just paid is 1: quest 0 sets sp1 and leaves sp2 and sp3 at 0.
        for (int sp = 0; sp < 3; ++sp) EXPECT_EQ(answer.integer(fmt::format("sp{}", sp + 1)), sp == index);
        std::string given;
        for (const char* list : {"ret_eqp", "ret_wea"}) {
            for (const json& row : answer.value(list)) given += row["code"].get<std::string>()[0];
        }
        EXPECT_EQ(given, parts[index]);
    }
    // Five of these came from the quests, three from the first and two from the third.
    EXPECT_EQ(account().items.size(), 6u);
}

}  // namespace
}  // namespace test
