/*
 * Checks the player's state from the service's answer to the bars on screen. User info is read
 * leniently and kept in range, equipment comes back from the local file, and experience raises
 * levels, stats and quests. The two bars stand in for the lobby and battle views: the first fails
 * on an unexpected call, the second keeps the last amount shown for each currency. Both are
 * attached through the fixture's scope.
 */
#include "PlayerStateTest.h"

namespace game {
namespace {

using rules::Chest;
using rules::Currency;
using testing::ElementsAre;
using PlayerState = PlayerStateTest;

struct LobbyBar : LobbyTotalsView {
    MOCK_METHOD(void, showTotal, (Currency, int, bool), (override));
    MOCK_METHOD(void, setBoxNum, (int), (override));
};

struct BattleBar : BattleTotalsView {
    std::map<Currency, int> shown;
    void showTotal(Currency currency, int amount, bool) override { shown[currency] = amount; }
};

TEST_F(PlayerState, TakesOverTheUserInfo) {
    // Numbers arrive both as text and as plain numbers, and both forms have to be accepted.
    data.setUserInfo(json::parse(R"({"tuto": "N", "nick": "Rex", "user_gold": "500", "jewel": 6, "user_energy": 7,
        "slot_eqp": 25, "slot_wea": 30, "slot_box": 12, "box_data": "b2,b1", "now_stage0": 3, "max_stage0": 9,
        "time_ma_num": 2, "user_char": 1, "rauk_exp": 400, "free_ew": 4, "d_up_lv_0": 1, "d_up_lv_3": 2,
        "skil_lv_2": 5, "item_0": 8, "buff_lv_1": 3})"));

    EXPECT_EQ(save.getNick(), "Rex");
    EXPECT_THAT((std::array{data.getGold(), data.getJewel(), data.getEnergy()}), ElementsAre(500, 6, 7));
    EXPECT_THAT((std::array{data.slotEqp, data.slotWea, data.slotBox}), ElementsAre(25, 30, 12));
    EXPECT_THAT(data.getBoxData(), ElementsAre(Chest::B2, Chest::B1));
    EXPECT_EQ(data.getCoupons({rules::SLOT_WEA, Currency::Energy}), 4);
    EXPECT_EQ(data.getSkillLv(DataMgr::SKILL_MISS), 5);
    EXPECT_EQ(data.getShopBuffLv(DataMgr::SHOP_BUFF_BOX), 3);
    EXPECT_EQ(data.getMeatValue(), 1500);
    EXPECT_EQ(data.getRaukLv(), 4);
    EXPECT_EQ(data.raukAtt(), 135);
}

TEST_F(PlayerState, IndicesAndLevelsFromOutsideAreKeptInRange) {
    // Levels are clamped at both ends: 99 becomes 49 and -4 becomes 0. An unknown character
    // becomes none instead of the nearest one, and unknown or empty chest names are left out.
    data.setUserInfo({{"d_up_lv_3", 99},
                      {"skil_lv_0", -4},
                      {"buff_lv_0", 9},
                      {"user_char", 7},
                      {"now_stage0", -20},
                      {"slot_box", 900},
                      {"box_data", "b9,,b3,"}});
    // An index out of range is ignored on writing and reads as 0.
    data.setMyItemNum(5, 3);

    EXPECT_EQ(data.getRaukUpLv(DataMgr::RAUK_UPG_MEAT), 49);
    EXPECT_EQ(data.getSkillLv(DataMgr::SKILL_RAUK), 0);
    EXPECT_EQ(data.getShopBuffLv(DataMgr::SHOP_BUFF_SPEED), 4);
    EXPECT_EQ(data.getUserChar(), DataMgr::NO_CHAR);
    EXPECT_EQ(data.myNowStage0, 0);
    EXPECT_EQ(data.slotBox, 40);
    EXPECT_EQ(data.getMyItemNum(5), 0);
    EXPECT_THAT(data.getBoxData(), ElementsAre(Chest::B3));
}

TEST_F(PlayerState, EquipsWhatTheFileNamesUnlessTheTutorialRuns) {
    const EqpPtr head = obtain(1, "HD11");
    data.setMyHead(head);
    // A leg piece is put in the body slot on purpose, so that the saved file names the wrong part.
    data.setMyBody(obtain(2, "LD11"));
    data.setMyLeg(obtain(3, "LD11"));
    data.setMyWeaW(obtain(4, "WD13"));
    save.saveEqpLocal();
    // Sold after saving, so the file still names a piece that is no longer owned.
    items.removeSellEqp(EqpMgr::SLOT_EQP, 3);

    data.setUserInfo({{"tuto", "Y"}});
    EXPECT_EQ(data.getMyHead(), nullptr);
    EXPECT_EQ(data.raukAtt(), 100);

    data.setUserInfo({{"tuto", "N"}});
    EXPECT_EQ(data.getMyHead(), head);
    EXPECT_EQ(data.getMyBody(), nullptr) << "the file names a leg piece";
    EXPECT_EQ(data.getMyLeg(), nullptr) << "sold";
    // The head's 30 is added to the bare 100.
    EXPECT_EQ(data.raukAtt(), 130);
    EXPECT_EQ(data.getWeaAttCooltime(), 240);
}

TEST_F(PlayerState, ExperienceRaisesLevelsStatsAndQuestsUpToTheCap) {
    EXPECT_FALSE(data.incExp(100));
    // The total is now 601, enough for level 5.
    EXPECT_TRUE(data.incExp(501));
    EXPECT_EQ(data.getRaukLv(), 5);
    EXPECT_EQ(data.raukSta(), 1400);
    EXPECT_EQ(quests.getQuestState(QuestMgr::QUEST_RAUK_LV, 0), QuestMgr::QUEST_CLEAR);

    // Brings the total to 3,146,781, which reaches the last level, and the experience then jumps
    // to its cap. The largest int added on top must neither overflow nor report a new level.
    EXPECT_TRUE(data.incExp(3'146'781 - 601));
    EXPECT_EQ(data.getExp(), 3'243'900);
    EXPECT_FALSE(data.incExp(std::numeric_limits<int>::max()));
    EXPECT_EQ(data.getExp(), 3'243'900);
}

TEST_F(PlayerState, ChestsStopAtTheCapacityAndTheLobbyBarFollows) {
    // The ninth chest is dropped.
    for (int i = 0; i < 9; ++i) data.inputBoxData(Chest::B1);
    EXPECT_EQ(data.getBoxDataNum(), 8);

    testing::StrictMock<LobbyBar> bar;
    data.setTopInter(scope, bar);
    EXPECT_CALL(bar, setBoxNum(0));
    EXPECT_CALL(bar, showTotal(Currency::Gold, 30, true));
    data.removeAllBoxData();
    data.incGold(30, true);
    // No call is expected for the jewels, and the strict mock would fail on one: without the flag
    // the bar is not told.
    data.incJewel(5);
}

TEST_F(PlayerState, BattleCountersCatchUpWithTheLootUntilTheBattleIsLeft) {
    BattleBar bar;
    data.setGold(100);
    data.initBattle(scope, bar);
    // Raises the total at once, while the counter stays at 100 until the loot is counted in.
    data.incGold(20);
    EXPECT_EQ(bar.shown[Currency::Gold], 100);
    data.incBattleGold(20);
    EXPECT_EQ(bar.shown[Currency::Gold], 120);

    scope.clear();
    // The bar is detached by now, so the counter no longer moves.
    data.incBattleGold(5);
    EXPECT_EQ(bar.shown[Currency::Gold], 120);
    EXPECT_EQ(data.getGold(), 120);
}

}  // namespace
}  // namespace game
