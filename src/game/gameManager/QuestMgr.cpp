#include "game/gameManager/QuestMgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/Language.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestTexts.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

using nlohmann::json;
using rules::QuestGroup;

constexpr Text CLEAR_TOAST{"퀘스트 클리어!!\n{}", "Clear quest!!\n{}", "クエスト成功!!\n{}"};

/// A reward that needs room in an inventory.
struct ItemSet {
    rules::RewardKind kind;
    rules::Inventory inventory;
    int size;
    ClaimRefusal whenFull;
};

constexpr ItemSet ITEM_SETS[] = {
    {rules::REWARD_SP1, rules::SLOT_EQP, rules::ARMOUR_SET_SIZE, ClaimRefusal::NoArmourRoom},
    {rules::REWARD_SP3, rules::SLOT_WEA, rules::WEAPON_SET_SIZE, ClaimRefusal::NoWeaponRoom},
};

std::optional<ClaimRefusal> lackOfRoom(rules::QuestReward reward) {
    for (const ItemSet& set : ITEM_SETS) {
        if (set.kind != reward.kind) continue;
        const Room room = EqpMgr::getInstance().roomFor(set.inventory, set.size);
        if (room != Room::Enough) return room == Room::BeyondLimit ? ClaimRefusal::MaxSlots : set.whenFull;
    }
    return std::nullopt;
}

bool isReached(QuestGroup group, int index, int value) {
    if (const auto inventory = rules::enhancedInventoryOf(group))
        return EqpMgr::getInstance().chkEnhanceQuest(*inventory, index);
    return value >= QuestMgr::getQuestMission(group, index);
}

/// The player's record that a group watches.
int recordFor(QuestGroup group) {
    const DataMgr& data = DataMgr::getInstance();
    switch (group) {
        case rules::QUEST_STORY: return data.myMaxStage0;
        case rules::QUEST_COMBO: return data.myMaxCombo;
        case rules::QUEST_DAMAGE: return data.myMaxDamage;
        case rules::QUEST_KILL: return data.myMaxKill;
        case rules::QUEST_TIMEMA: return data.getTimeMaNum();
        case rules::QUEST_RAUK_LV: return data.getRaukLv();
        case rules::QUEST_SLOT_EQP: return data.slotEqp;
        case rules::QUEST_SLOT_WEA: return data.slotWea;
        case rules::QUEST_SLOT_BOX: return data.slotBox;
        case rules::QUEST_UPG_EQP:
        case rules::QUEST_UPG_WEA: break;
    }
    return 0;
}

}  // namespace

QuestMgr::QuestMgr() {
    init(json::object());
}

void QuestMgr::init(const json& states) {
    for (QuestGroup group : rules::QUEST_GROUPS)
        _states[rules::indexOf(group)] = rules::parseQuestStates(group, textAt(states, rules::keyOf(group)));
}

json QuestMgr::getSaveObj() const {
    json record;
    for (QuestGroup group : rules::QUEST_GROUPS)
        record[std::string(rules::keyOf(group))] = rules::questDigits(_states[rules::indexOf(group)]);
    return record;
}

std::string QuestMgr::getSaveTempStr(QuestGroup group, int index) const {
    auto states = _states.at(rules::indexOf(group));
    if (getQuestState(group, index) != QUEST_DONE) states[index] = QUEST_DONE;
    return rules::questDigits(states);
}

rules::QuestState QuestMgr::getQuestState(QuestGroup group, int index) const {
    const auto& states = _states.at(rules::indexOf(group));
    return index >= 0 && index < std::ssize(states) ? states[index] : QUEST_DONE;
}

int QuestMgr::chkQuest(QuestGroup group, int value, bool toast) {
    int cleared = NO_QUEST;
    for (int index = 0; index < rules::questCount(group); ++index) {
        if (getQuestState(group, index) != QUEST_READY || !isReached(group, index, value)) continue;
        _states[rules::indexOf(group)][index] = QUEST_CLEAR;
        cleared = index;
        // Later story quests are toasted by the dialogue player, after their scene.
        if (group == QUEST_STORY ? index == 0 : toast) toastQuestClear(group, index);
    }
    if (cleared == NO_QUEST) return NO_QUEST;

    // The item that earned an enhancement quest may be sold, so that clear could not be found again later.
    if (toast && rules::enhancedInventoryOf(group)) uploadStates();
    if (auto* host = _host.get()) host->updateQuestNewMark();
    return cleared;
}

void QuestMgr::chkQuestAll() {
    bool upload = false;
    for (QuestGroup group : rules::QUEST_GROUPS)
        if (chkQuest(group, recordFor(group)) != NO_QUEST && rules::enhancedInventoryOf(group)) upload = true;
    if (upload) uploadStates();
}

void QuestMgr::toastQuestClear(QuestGroup group, int index) const {
    if (auto* host = _host.get()) host->showQuestToast(CLEAR_TOAST.format(getQuestTitle(group, index)));
}

bool QuestMgr::chkClear(rules::QuestFamily family) const {
    return std::ranges::any_of(rules::QUEST_GROUPS, [&](QuestGroup group) {
        return rules::familyOf(group) == family && std::ranges::count(_states[rules::indexOf(group)], QUEST_CLEAR) > 0;
    });
}

void QuestMgr::getReward(QuestGroup group, int index) const {
    QuestHost* host = _host.get();
    if (host && host->isInBattle()) {
        host->showClaimRefusal(ClaimRefusal::InBattle);
        return;
    }
    if (getQuestState(group, index) != QUEST_CLEAR) return;

    if (const auto refusal = lackOfRoom(getQuestReward(group, index).value())) {
        if (host) host->showClaimRefusal(*refusal);
    } else if (auto* connection = _connection.get()) {
        connection->getQuestReward(group, index);
    }
}

void QuestMgr::afterGetReward(QuestGroup group, int index) {
    if (auto* host = _host.get()) host->playRewardSound();
    if (getQuestState(group, index) != QUEST_DONE) _states[rules::indexOf(group)][index] = QUEST_DONE;
}

std::string QuestMgr::getQuestTitle(QuestGroup group, int index) {
    return questTitle(group, index);
}

std::string QuestMgr::getQuestRewardStr(QuestGroup group, int index) {
    const auto reward = getQuestReward(group, index);
    return reward ? rewardText(*reward) : "";
}

void QuestMgr::uploadStates() const {
    if (auto* connection = _connection.get()) connection->updateQuestState();
}

}  // namespace game
