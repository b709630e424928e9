/*
 * Tracks quests from ready through clear to done and pays their rewards. A quest becomes clear
 * when its condition holds, in rememberClears or claimQuest, or when the device reports it clear
 * in uploadQuests; all three go through markCleared. Only claimQuest makes it done, and that is
 * when the reward is given.
 */
#include <algorithm>

#include "rules/UnitLevel.h"
#include "service/Loot.h"
#include "service/Wire.h"
#include "service/actions/Action.h"

namespace service {
namespace {

/// The number that the group's thresholds are measured against.
int recordOf(const Account& account, rules::QuestGroup group) {
    switch (group) {
        case rules::QUEST_STORY: return account.bestStage;
        case rules::QUEST_COMBO: return account.bestCombo;
        case rules::QUEST_DAMAGE: return account.bestDamage;
        case rules::QUEST_KILL: return account.kills;
        case rules::QUEST_TIMEMA: return account.timeMachineUses;
        // Follows the current experience, which useTimeMachine sets to zero, so this record can
        // fall.
        case rules::QUEST_RAUK_LV: return rules::raukLevel(account.unitExp);
        case rules::QUEST_SLOT_EQP: return account.armourSlots;
        case rules::QUEST_SLOT_WEA: return account.weaponSlots;
        case rules::QUEST_SLOT_BOX: return account.chestSlots;
        // Groups judged by their items are answered in holds and do not come this far.
        default: return 0;
    }
}

// An enhancement quest holds as soon as one item of its inventory meets it; other groups compare
// their record with a threshold. The index must be one that the group has, since the threshold is
// read with value().
bool holds(const Account& account, rules::QuestGroup group, int index) {
    if (const std::optional<rules::Inventory> inventory = rules::enhancedInventoryOf(group)) {
        return std::ranges::any_of(account.items, [&](const Item& item) {
            return item.inventory() == *inventory && rules::meetsEnhanceQuest(index, item.code.grade, item.exp);
        });
    }
    return recordOf(account, group) >= rules::questThreshold(group, index).value();
}

void markCleared(Account& account, QuestId quest) {
    // Only a ready quest moves on. One that is done stays done, however often its condition holds
    // again, so it cannot be claimed twice.
    if (account.questState(quest) == rules::QUEST_READY) account.quests[quest] = rules::QUEST_CLEAR;
}

Json giveSet(const Call& call, rules::Inventory inventory) {
    Json rows = Json::array();
    for (const Item& item : rollQuestSet(inventory, call.dice)) rows.push_back(rowOf(call.account.add(item)));
    // Checked after adding, when the size of the set is known: filling the last slot leaves 0 and
    // passes, one item too many leaves -1. The items are in the account by then, so it must be
    // dropped on refusal.
    if (call.account.freeSlots(inventory) < 0) throw NO_ROOM;
    return rows;
}

}  // namespace

void rememberClears(Account& account, rules::QuestGroup group) {
    for (int index = 0; index < rules::questCount(group); ++index) {
        if (holds(account, group, index)) markCleared(account, {group, index});
    }
}

Json uploadQuests(const Call& call) {
    const Fields record = call.request.record("quest_data");
    for (const rules::QuestGroup group : rules::QUEST_GROUPS) {
        int index = 0;
        for (const auto state : rules::parseQuestStates(group, record.textOrEmpty(std::string(rules::keyOf(group))))) {
            // Only clear is taken over from the device. A quest it calls done keeps its state
            // here, and one it calls ready is not set back.
            if (state == rules::QUEST_CLEAR) markCleared(call.account, {group, index});
            ++index;
        }
    }
    return Json::object();
}

Json claimQuest(const Call& call) {
    Account& account = call.account;
    const int groupId = call.request.integer("qtype", 0, rules::QUEST_GROUP_NUM - 1);
    const auto group = static_cast<rules::QuestGroup>(groupId);
    const int index = call.request.integer("qidx");
    // Comes before holds, which needs an index that exists.
    const rules::QuestReward reward = wellFormed(rules::questReward(group, index));

    // Catches quests whose condition holds but was not noted before. A quest cleared earlier
    // passes the next check even if its record has fallen since.
    if (holds(account, group, index)) markCleared(account, {group, index});
    if (account.questState({group, index}) != rules::QUEST_CLEAR) throw OUT_OF_STEP;
    account.quests[{group, index}] = rules::QUEST_DONE;

    if (const auto currency = reward.currency()) credit(account.balance(*currency), reward.amount);
    if (const auto coupon = reward.coupon()) credit(account.coupons[coupon->index()], reward.amount);
    const bool armourSet = reward.kind == rules::REWARD_SP1;
    const bool weaponSet = reward.kind == rules::REWARD_SP3;
    // Both lists are in the answer either way, empty when the reward is not that set.
    const Json armour = armourSet ? giveSet(call, rules::SLOT_EQP) : Json::array();
    const Json weapons = weaponSet ? giveSet(call, rules::SLOT_WEA) : Json::array();
    return {{"qtype", groupId},      {"qidx", index},
            {"sp1", int{armourSet}}, {"sp2", int{reward.kind == rules::REWARD_SP2}},
            {"sp3", int{weaponSet}}, {"ret_eqp", armour},
            {"ret_wea", weapons}};
}

}  // namespace service
