/*
 * Holds the fixed tables of the quest book and answers questions about them by group and index.
 * Each group's row joins its key, its tab, its rewards and its thresholds, and the lookups go
 * through that row after checking the index against the number of rewards. Enhancement quests are
 * judged from an item's grade and experience, and quest progress is converted to and from a string
 * with one digit per quest. Progress itself is kept by the caller.
 */
#include "rules/Quests.h"

#include <array>

namespace rules {
namespace {

constexpr std::array<QuestReward, QUEST_STORY_NUM> STORY_REWARDS{{
    {REWARD_SP1, 0},
    {REWARD_SP2, 0},
    {REWARD_SP3, 0},
    {REWARD_EQP_COUPON1, 2},
    {REWARD_JEWEL, 20},
    {REWARD_EQP_COUPON2, 2},
    {REWARD_JEWEL, 40},
    {REWARD_EQP_COUPON3, 1},
    {REWARD_JEWEL, 60},
    {REWARD_EQP_COUPON3, 2},
    {REWARD_JEWEL, 80},
    {REWARD_JEWEL, 100},
    {REWARD_JEWEL, 120},
}};
// Shared by the combo, damage, kill and timema groups, so an edit here changes what all four pay.
constexpr std::array<QuestReward, QUEST_COMBO_NUM> BATTLE_REWARDS{{
    {REWARD_GOLD, 1000},
    {REWARD_ENERGY, 200},
    {REWARD_JEWEL, 40},
    {REWARD_ENERGY, 500},
    {REWARD_JEWEL, 80},
    {REWARD_JEWEL, 120},
    {REWARD_JEWEL, 160},
}};
constexpr std::array<QuestReward, QUEST_RAUK_LV_NUM> LEVEL_REWARDS{{
    {REWARD_GOLD, 1000},
    {REWARD_WEA_COUPON1, 2},
    {REWARD_WEA_COUPON2, 2},
    {REWARD_JEWEL, 30},
    {REWARD_WEA_COUPON3, 1},
    {REWARD_JEWEL, 60},
    {REWARD_JEWEL, 100},
}};
constexpr std::array<QuestReward, QUEST_UPG_EQP_NUM> ENHANCE_REWARDS{{
    {REWARD_GOLD, 2000},
    {REWARD_GOLD, 2000},
    {REWARD_GOLD, 5000},
    {REWARD_ENERGY, 400},
    {REWARD_JEWEL, 50},
    {REWARD_JEWEL, 100},
}};
constexpr std::array<QuestReward, QUEST_SLOT_EQP_NUM> SLOT_REWARDS{{
    {REWARD_ENERGY, 200},
    {REWARD_JEWEL, 10},
    {REWARD_JEWEL, 50},
    {REWARD_JEWEL, 100},
}};

/// A group has as many quests as it has rewards.
struct GroupRule {
    std::string_view key;
    QuestFamily family;
    std::span<const QuestReward> rewards;
    // Sized for the longest group. Shorter groups leave zeros at the end, which must not be read
    // as goals; the index check against the rewards prevents that.
    std::array<int, QUEST_STORY_NUM> thresholds;
};

constexpr int ENHANCE_LV = 5;
// The first goal is one item with any experience, the other five are a level. Both enhancement
// groups use this list.
constexpr std::array<int, QUEST_STORY_NUM> ENHANCE_GOALS{1, ENHANCE_LV, ENHANCE_LV, ENHANCE_LV, ENHANCE_LV, ENHANCE_LV};

// Rows stand in the order of QuestGroup, because a group's value is its index here. Each row needs
// as many thresholds as its rewards: a missing one would read as 0.
constexpr std::array<GroupRule, QUEST_GROUP_NUM> GROUPS{{
    {"story", QuestFamily::Story, STORY_REWARDS, {0, 5, 10, 15, 25, 35, 45, 55, 70, 85, 100, 120, 140}},
    {"combo", QuestFamily::Battle, BATTLE_REWARDS, {20, 30, 40, 60, 80, 100, 150}},
    {"damage", QuestFamily::Battle, BATTLE_REWARDS, {500, 1000, 1500, 2000, 3000, 5000, 10000}},
    {"kill", QuestFamily::Battle, BATTLE_REWARDS, {100, 300, 500, 800, 1200, 2000, 3000}},
    {"timema", QuestFamily::Battle, BATTLE_REWARDS, {1, 3, 5, 7, 10, 15, 20}},
    {"raukLv", QuestFamily::Base, LEVEL_REWARDS, {5, 10, 20, 30, 50, 70, 90}},
    {"upgEqp", QuestFamily::Base, ENHANCE_REWARDS, ENHANCE_GOALS},
    {"upgWea", QuestFamily::Base, ENHANCE_REWARDS, ENHANCE_GOALS},
    {"slotEqp", QuestFamily::Base, SLOT_REWARDS, {25, 30, 50, 80}},
    {"slotWea", QuestFamily::Base, SLOT_REWARDS, {25, 30, 50, 80}},
    {"slotBox", QuestFamily::Base, SLOT_REWARDS, {12, 20, 28, 36}},
}};

const GroupRule& groupRule(QuestGroup group) {
    return GROUPS.at(indexOf(group));
}

bool hasQuest(QuestGroup group, int index) {
    return index >= 0 && index < questCount(group);
}

}  // namespace

std::optional<Currency> QuestReward::currency() const {
    // The first three kinds must stay in the order of CURRENCIES, since the kind's position is
    // used as the index.
    if (kind > REWARD_JEWEL) return std::nullopt;
    return CURRENCIES[indexOf(kind)];
}

std::optional<Coupon> QuestReward::coupon() const {
    if (kind < REWARD_EQP_COUPON1 || kind > REWARD_WEA_COUPON3) return std::nullopt;
    // Relies on the six coupon kinds being consecutive and in the order of COUPONS.
    // REWARD_WEA_COUPON2 is kind 7, less 3 gives 4, the weapon coupon for energy.
    return COUPONS[indexOf(kind) - indexOf(REWARD_EQP_COUPON1)];
}

std::string_view keyOf(QuestGroup group) {
    return groupRule(group).key;
}

QuestFamily familyOf(QuestGroup group) {
    return groupRule(group).family;
}

QuestGroup questGroupOf(Storage storage) {
    // Listed in the order of Storage: armour, weapons, chests.
    return std::array{QUEST_SLOT_EQP, QUEST_SLOT_WEA, QUEST_SLOT_BOX}[indexOf(storage)];
}

std::optional<Inventory> enhancedInventoryOf(QuestGroup group) {
    if (group == QUEST_UPG_EQP) return SLOT_EQP;
    if (group == QUEST_UPG_WEA) return SLOT_WEA;
    return std::nullopt;
}

int questCount(QuestGroup group) {
    return static_cast<int>(groupRule(group).rewards.size());
}

std::optional<int> questThreshold(QuestGroup group, int index) {
    if (!hasQuest(group, index)) return std::nullopt;
    return groupRule(group).thresholds[static_cast<std::size_t>(index)];
}

std::optional<QuestReward> questReward(QuestGroup group, int index) {
    if (!hasQuest(group, index)) return std::nullopt;
    return groupRule(group).rewards[static_cast<std::size_t>(index)];
}

std::optional<Grade> enhanceQuestGrade(int index) {
    if (index < 1) return std::nullopt;
    // Quest 1 maps to grade D and quest 5 to grade S.
    return enumAt<Grade>(index - 1, static_cast<int>(GRADES.size()));
}

bool meetsEnhanceQuest(int index, Grade grade, int exp) {
    if (index == 0) return exp > 0;
    // The grade must match exactly, so a higher grade does not satisfy a lower quest. An index
    // without a grade compares unequal to every grade and gives false.
    return enhanceQuestGrade(index) == grade && eqpLevel(grade, exp) >= ENHANCE_LV;
}

std::vector<QuestState> parseQuestStates(QuestGroup group, std::string_view digits) {
    // Starting from a full list of ready quests gives the result the group's size however short
    // the text is. For the story group, "21" yields done, clear and eleven ready quests.
    std::vector<QuestState> states(groupRule(group).rewards.size(), QUEST_READY);
    for (std::size_t i = 0; i < states.size() && i < digits.size(); ++i)
        states[i] = enumAt<QuestState>(digits[i] - '0', 3).value_or(QUEST_READY);
    return states;
}

std::string questDigits(std::span<const QuestState> states) {
    std::string digits;
    // Writes the digits that parseQuestStates reads: done, clear, ready becomes "210".
    for (QuestState state : states) digits += static_cast<char>('0' + indexOf(state));
    return digits;
}

}  // namespace rules
