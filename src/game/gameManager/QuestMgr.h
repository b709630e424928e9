#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"
#include "game/util/Borrowed.h"
#include "rules/Quests.h"

namespace game {

/// Why a claim was not sent, each with the id of the message that says so.
enum class ClaimRefusal {
    InBattle,      ///< "quest_reward_not_battle"
    MaxSlots,      ///< "max_slot_num"
    NoArmourRoom,  ///< "buy_eqp_not_enought_slot"
    NoWeaponRoom,  ///< "buy_wea_not_enought_slot"
};

/// The screen container, as the quest book sees it.
class QuestHost {
public:
    virtual ~QuestHost() = default;
    virtual bool isInBattle() const = 0;
    /// Shows `text` on the top message bar, as a quest message.
    virtual void showQuestToast(const std::string& text) = 0;
    /// Has the lobby refresh its quest mark; also called during a battle.
    virtual void updateQuestNewMark() = 0;
    virtual void showClaimRefusal(ClaimRefusal refusal) = 0;
    /// Plays `SOUND_DEV_UPG`.
    virtual void playRewardSound() = 0;
};

/// The server connection, as the quest book sees it.
class QuestConnection {
public:
    virtual ~QuestConnection() = default;
    /// Uploads `QuestMgr::getSaveObj`.
    virtual void updateQuestState() = 0;
    virtual void getQuestReward(rules::QuestGroup group, int index) = 0;
};

/// The quest book: which of the 72 quests are reached or paid, what they are called, and how they are claimed.
/// A group id from outside becomes a group with `rules::enumAt<QuestGroup>(id, QUEST_GROUP_NUM)`; a group's size is
/// `rules::questCount` and its tab `rules::familyOf`.
class QuestMgr : public engine::Singleton<QuestMgr> {
public:
    using enum rules::QuestGroup;
    using enum rules::QuestState;
    using enum rules::RewardKind;
    static constexpr int NO_QUEST = -1;

    /// Every quest starts out ready.
    QuestMgr();

    /// Reports to `host` until `scope` ends.
    void setHost(engine::Scope& scope, QuestHost& host) { _host.lend(scope, host); }
    /// Sends requests through `connection` until `scope` ends.
    void setConnection(engine::Scope& scope, QuestConnection& connection) { _connection.lend(scope, connection); }

    /// Replaces every state with those of the service's "quest" record.
    void init(const nlohmann::json& states);
    /// The "quest_data" record: every group's digits.
    nlohmann::json getSaveObj() const;
    /// The "qstr" of a claim: the group's digits with this quest shown as paid.
    std::string getSaveTempStr(rules::QuestGroup group, int index) const;

    /// A quest that does not exist counts as paid.
    rules::QuestState getQuestState(rules::QuestGroup group, int index) const;

    /// Clears the group's ready quests that `value` reaches (the enhancement groups look at the owned items instead).
    /// Returns the highest index cleared, or `NO_QUEST`.
    int chkQuest(rules::QuestGroup group, int value = 0, bool toast = false);
    /// Checks every group against the player's records, without toasts.
    void chkQuestAll();
    void toastQuestClear(rules::QuestGroup group, int index = 0) const;

    /// Whether a reward is waiting, in one family or in any.
    bool chkClear(rules::QuestFamily family) const;
    bool chkClear() const { return chkClearStory() || chkClearBattle() || chkClearBase(); }
    bool chkClearStory() const { return chkClear(rules::QuestFamily::Story); }
    bool chkClearBattle() const { return chkClear(rules::QuestFamily::Battle); }
    bool chkClearBase() const { return chkClear(rules::QuestFamily::Base); }

    /// The claim button: asks the service for a cleared quest's reward, unless a battle runs or the items would not
    /// fit.
    void getReward(rules::QuestGroup group, int index) const;
    /// The service has paid.
    void afterGetReward(rules::QuestGroup group, int index);

    /// The quest's threshold; -1 when there is no such quest.
    static int getQuestMission(rules::QuestGroup group, int index) {
        return rules::questThreshold(group, index).value_or(-1);
    }
    static std::optional<rules::QuestReward> getQuestReward(rules::QuestGroup group, int index) {
        return rules::questReward(group, index);
    }
    /// In the current language; empty when there is no such quest.
    static std::string getQuestTitle(rules::QuestGroup group, int index);
    static std::string getQuestRewardStr(rules::QuestGroup group, int index);

private:
    void uploadStates() const;

    std::array<std::vector<rules::QuestState>, rules::QUEST_GROUP_NUM> _states;
    Borrowed<QuestHost> _host;
    Borrowed<QuestConnection> _connection;
};

}  // namespace game
