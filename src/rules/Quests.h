#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Shop.h"

namespace rules {

/// The eleven groups of the quest book; the value is the group's id on the wire.
enum class QuestGroup {
    QUEST_STORY,
    QUEST_COMBO,
    QUEST_DAMAGE,
    QUEST_KILL,
    QUEST_TIMEMA,
    QUEST_RAUK_LV,
    QUEST_UPG_EQP,
    QUEST_UPG_WEA,
    QUEST_SLOT_EQP,
    QUEST_SLOT_WEA,
    QUEST_SLOT_BOX,
};

/// Not reached yet, reached with the reward waiting, or paid; the value is the quest's digit on the wire.
enum class QuestState { QUEST_READY, QUEST_CLEAR, QUEST_DONE };

/// The tabs of the quest list.
enum class QuestFamily { Story, Battle, Base };

/// What a quest pays. The coupons are for normal, high and top-grade draws.
enum class RewardKind {
    REWARD_GOLD,
    REWARD_ENERGY,
    REWARD_JEWEL,
    REWARD_EQP_COUPON1,
    REWARD_EQP_COUPON2,
    REWARD_EQP_COUPON3,
    REWARD_WEA_COUPON1,
    REWARD_WEA_COUPON2,
    REWARD_WEA_COUPON3,
    REWARD_MEAT,
    REWARD_SP1,  ///< A set of three armour items.
    REWARD_SP2,  ///< The battle speed buff for ten minutes.
    REWARD_SP3,  ///< A set of two weapon parts.
};
using enum QuestGroup;
using enum QuestState;
using enum RewardKind;

inline constexpr int QUEST_GROUP_NUM = 11;
inline constexpr auto QUEST_GROUPS = allOf<QuestGroup, QUEST_GROUP_NUM>();

inline constexpr int QUEST_STORY_NUM = 13;
inline constexpr int QUEST_COMBO_NUM = 7;
inline constexpr int QUEST_DAMAGE_NUM = 7;
inline constexpr int QUEST_KILL_NUM = 7;
inline constexpr int QUEST_TIMEMA_NUM = 7;
inline constexpr int QUEST_RAUK_LV_NUM = 7;
inline constexpr int QUEST_UPG_EQP_NUM = 6;
inline constexpr int QUEST_UPG_WEA_NUM = 6;
inline constexpr int QUEST_SLOT_EQP_NUM = 4;
inline constexpr int QUEST_SLOT_WEA_NUM = 4;
inline constexpr int QUEST_SLOT_BOX_NUM = 4;

inline constexpr int ARMOUR_SET_SIZE = 3;
inline constexpr int WEAPON_SET_SIZE = 2;
inline constexpr int SPEED_REWARD_SECONDS = 600;

struct QuestReward {
    RewardKind kind = REWARD_GOLD;
    int amount = 0;

    /// The currency paid, for the three currency kinds.
    std::optional<Currency> currency() const;
    /// The coupon paid, for the six coupon kinds.
    std::optional<Coupon> coupon() const;
    bool operator==(const QuestReward&) const = default;
};

/// The group's key in the quest-state record, such as "story" or "slotBox".
std::string_view keyOf(QuestGroup group);
QuestFamily familyOf(QuestGroup group);
/// The group that watches a capacity.
QuestGroup questGroupOf(Storage storage);
/// The inventory whose items the two enhancement groups test; nothing for the groups that watch a record.
std::optional<Inventory> enhancedInventoryOf(QuestGroup group);

int questCount(QuestGroup group);
/// The record that the quest asks for; nothing for an index outside the group.
std::optional<int> questThreshold(QuestGroup group, int index);
std::optional<QuestReward> questReward(QuestGroup group, int index);

/// The grade that enhancement quests 1 to 5 ask for; quest 0 takes any item.
std::optional<Grade> enhanceQuestGrade(int index);
/// Whether owning this item satisfies enhancement quest `index`.
bool meetsEnhanceQuest(int index, Grade grade, int exp);

/// Reads a group's digits. Missing and meaningless digits are ready quests; surplus ones are ignored.
std::vector<QuestState> parseQuestStates(QuestGroup group, std::string_view digits);
std::string questDigits(std::span<const QuestState> states);

}  // namespace rules
