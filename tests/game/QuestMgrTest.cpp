/*
 * Checks the quest book by letting one fixture play both the screen host and the connection. A
 * test feeds the manager saved states or reached values. The toasts, mark updates, refusals,
 * uploads and claims it asks for land in counters and lists, which the test then compares. The
 * state digits used here are 0 for open, 1 for cleared and waiting to be claimed, and 2 for done.
 */
#include <set>

#include "PlayerStateTest.h"
#include "game/Main.h"

namespace game {
namespace {

using enum rules::QuestGroup;
using enum rules::QuestState;
using testing::ElementsAre;
using testing::IsEmpty;

/// Stands where the screen container and the connection do, and notes what the book asks of them.
class QuestBook : public PlayerStateTest, public QuestHost, public QuestConnection {
protected:
    QuestBook() {
        quests.setHost(scope, *this);
        quests.setConnection(scope, *this);
    }

    bool isInBattle() const override { return inBattle; }
    void showQuestToast(const std::string& text) override { toasts.push_back(text); }
    void updateQuestNewMark() override { ++markUpdates; }
    void showClaimRefusal(ClaimRefusal why) override { refusals.push_back(why); }
    void playRewardSound() override {}
    void updateQuestState() override { ++uploads; }
    // Keeps the string the claim would send, not the index, so a test sees the claimed digit
    // already turned to 2 while the book itself still holds 1.
    void getQuestReward(rules::QuestGroup group, int index) override {
        claims.push_back(quests.getSaveTempStr(group, index));
    }

    bool inBattle = false;
    int markUpdates = 0;
    int uploads = 0;
    std::vector<std::string> toasts;
    std::vector<ClaimRefusal> refusals;
    std::vector<std::string> claims;
};

TEST_F(QuestBook, StatesTravelAsDigits) {
    // Covers three kinds of bad input. A short string is filled up with zeros, so "12" becomes
    // "1200". Characters other than 0, 1 and 2 count as 0 and surplus ones are dropped, so
    // "9x1-2222222" becomes "0010222". A number in place of a string must not stop the loading.
    quests.init({{"slotEqp", "12"}, {"combo", "9x1-2222222"}, {"kill", 5}});
    const json saved = quests.getSaveObj();
    EXPECT_EQ(saved.size(), 11U);
    EXPECT_EQ(saved["slotEqp"], "1200");
    EXPECT_EQ(saved["combo"], "0010222");
    EXPECT_EQ(saved["story"], "0000000000000");
    EXPECT_THAT((std::array{quests.chkClearStory(), quests.chkClearBattle(), quests.chkClearBase()}),
                ElementsAre(false, true, true));

    // The box group has four quests, so 4 is the first index past its end. Such an index must
    // leave the states untouched.
    for (int index : {-1, 4, 1000}) quests.afterGetReward(QUEST_SLOT_BOX, index);
    EXPECT_EQ(quests.getSaveObj(), saved);
}

TEST_F(QuestBook, ClearsEveryThresholdPassedOnce) {
    EXPECT_EQ(quests.chkQuest(QUEST_KILL, 99, true), -1);
    // 300 passes the thresholds 100 and 300 in one step. Both quests are toasted and the higher
    // index is returned, while 301 then finds nothing new and gives -1.
    EXPECT_EQ(quests.chkQuest(QUEST_KILL, 300, true), 1);
    EXPECT_EQ(quests.chkQuest(QUEST_KILL, 301, true), -1);
    EXPECT_EQ(quests.chkQuest(QUEST_COMBO, 20), 0);
    EXPECT_THAT(toasts, ElementsAre("Clear quest!!\nAchieve 100 kill count", "Clear quest!!\nAchieve 300 kill count"));
    EXPECT_EQ(markUpdates, 2);
    EXPECT_EQ(uploads, 0);
}

TEST_F(QuestBook, OfTheStoryOnlyTheTutorialIsToasted) {
    EXPECT_EQ(quests.chkQuest(QUEST_STORY, 0), 0);
    // This call asks for toasts and clears up to index 2, yet the tutorial's toast stays the sole
    // one.
    EXPECT_EQ(quests.chkQuest(QUEST_STORY, 10, true), 2);
    EXPECT_THAT(toasts, ElementsAre("Clear quest!!\nTutorial clear"));
}

TEST_F(QuestBook, EnhancementClearsAreUploadedOncePerCheck) {
    obtain(1, "HC11", 304);
    const EqpPtr gun = obtain(2, "WD11", 65);
    data.slotBox = 12;
    quests.chkQuestAll();
    EXPECT_EQ(quests.getSaveObj()["upgEqp"], "101000");
    EXPECT_EQ(quests.getSaveObj()["upgWea"], "100000");
    EXPECT_EQ(quests.getSaveObj()["slotBox"], "1000");
    // Three groups gained a clear in this one pass, but they go up together in a single upload.
    EXPECT_EQ(uploads, 1);

    gun->incExp(1);
    // The value passed is 0, so the clear comes from the weapon the player owns and not from the
    // argument.
    EXPECT_EQ(quests.chkQuest(QUEST_UPG_WEA, 0, true), 1);
    EXPECT_EQ(uploads, 2);
}

TEST_F(QuestBook, OnlyAClearedQuestIsClaimedAndOnlyOutsideBattle) {
    quests.init({{"combo", "112"}});
    inBattle = true;
    quests.getReward(QUEST_COMBO, 0);
    EXPECT_THAT(refusals, ElementsAre(ClaimRefusal::InBattle));

    inBattle = false;
    // Index 0 is cleared, 2 is already done, 3 is still open and 99 does not exist, so one claim
    // goes out.
    for (int index : {0, 2, 3, 99}) quests.getReward(QUEST_COMBO, index);
    EXPECT_THAT(claims, ElementsAre("2120000"));
    EXPECT_EQ(quests.getQuestState(QUEST_COMBO, 0), QUEST_CLEAR);
    // Sending a claim leaves the quest cleared; this call, made once the reward has arrived, is
    // what marks it done.
    quests.afterGetReward(QUEST_COMBO, 0);
    EXPECT_EQ(quests.getQuestState(QUEST_COMBO, 0), QUEST_DONE);
}

TEST_F(QuestBook, ItemSetsNeedRoom) {
    const struct {
        int quest;
        const char* code;
        int owned;
        std::vector<ClaimRefusal> refusals;
    } cases[] = {
        {0, "HD11", 17, {}},
        {0, "HD11", 18, {ClaimRefusal::NoArmourRoom}},
        {0, "HD11", 98, {ClaimRefusal::MaxSlots}},
        {1, "HD11", 100, {}},
        {2, "WD11", 18, {}},
        {2, "WD11", 19, {ClaimRefusal::NoWeaponRoom}},
    };
    // The claims below are never confirmed with afterGetReward, so the same quest can be claimed
    // again in case after case.
    quests.init({{"story", "111"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        items.init();
        for (int idx = 0; idx < c.owned; ++idx) obtain(idx, c.code);
        quests.getReward(QUEST_STORY, c.quest);
        // Emptying both lists while comparing keeps one case's results out of the next.
        EXPECT_EQ(std::exchange(refusals, {}), c.refusals);
        EXPECT_EQ(std::exchange(claims, {}).empty(), !c.refusals.empty());
    }
}

TEST_F(QuestBook, EveryQuestHasItsWordsInEveryLanguage) {
    EXPECT_EQ(QuestMgr::getQuestTitle(QUEST_UPG_EQP, 3), "Creating a Level 5 or more B-grade armor");
    EXPECT_EQ(QuestMgr::getQuestTitle(QUEST_STORY, 12), "140stage clear");
    EXPECT_EQ(QuestMgr::getQuestRewardStr(QUEST_RAUK_LV, 4), "Superior Weapon coupon x1");
    EXPECT_THAT(QuestMgr::getQuestTitle(QUEST_STORY, 13) + QuestMgr::getQuestRewardStr(QUEST_STORY, 13), IsEmpty());

    for (Lang lang : {Lang::Ko, Lang::En, Lang::Ja}) {
        Main::LANG = lang;
        std::set<std::string> titles;
        for (rules::QuestGroup group : rules::QUEST_GROUPS) {
            for (int index = 0; index < rules::questCount(group); ++index) {
                // Equal titles collapse in the set, so a text used for two quests lowers the count
                // checked below.
                titles.insert(QuestMgr::getQuestTitle(group, index));
                EXPECT_NE(QuestMgr::getQuestRewardStr(group, index), "");
            }
        }
        EXPECT_EQ(titles.size(), 72U);
    }
}

}  // namespace
}  // namespace game
