/*
 * Takes over what the device reports of its battles. Both actions go through applyCheckpoint,
 * which fills a copy of the account and puts it in place only when it is complete and differs from
 * the last one taken. useTimeMachine then trades the stage reached for a reward and sets the stage
 * and the unit's experience back to zero.
 */
#include <algorithm>

#include "rules/TimeMachine.h"
#include "rules/UnitLevel.h"
#include "service/Wire.h"
#include "service/actions/Action.h"

namespace service {
namespace {

struct CheckpointKey {
    const char* key;
    int Account::*field;
};

// Overwritten as sent, so these may fall. nowStage is in both tables: with a best stage of 40, a
// checkpoint with nowStage 12 and maxStage 38 sets stage to 12 and leaves bestStage at 40.
constexpr std::array<CheckpointKey, 6> TOTALS{{
    {"gold", &Account::gold},
    {"jewel", &Account::jewels},
    {"energy", &Account::energy},
    {"item_0", &Account::meat},
    {"nowStage", &Account::stage},
    {"rauk_exp", &Account::unitExp},
}};

/// These never fall.
constexpr std::array<CheckpointKey, 5> RECORDS{{
    {"maxStage", &Account::bestStage},
    {"nowStage", &Account::bestStage},
    {"kill", &Account::kills},
    {"damage", &Account::bestDamage},
    {"combo", &Account::bestCombo},
}};

std::vector<rules::Chest> chestsOf(const Fields& checkpoint, int capacity) {
    const std::string& joined = checkpoint.text("box");
    std::vector<rules::Chest> chests = rules::splitChests(joined);
    // Text that does not come back the same after splitting and joining is refused, as are more
    // chests than the account has slots for.
    if (rules::joinChests(chests) != joined || std::ssize(chests) > capacity) throw MALFORMED;
    return chests;
}

/// Battles are fought on the device, so their outcome is taken on trust once it is well-formed.
void applyCheckpoint(Account& account, const Fields& checkpoint) {
    if (checkpoint.text("custno") != account.custno) throw OUT_OF_STEP;

    // A refusal further down then leaves the account itself unchanged.
    Account updated = account;
    updated.chests = chestsOf(checkpoint, account.chestSlots);
    updated.pilotExp = {checkpoint.integer("charExp0"), checkpoint.integer("charExp1")};
    for (const auto& [key, field] : TOTALS) updated.*field = checkpoint.integer(key);
    for (const auto& [key, field] : RECORDS) updated.*field = std::max(updated.*field, checkpoint.integer(key));
    // Capped before the next step, which works out the level from it.
    updated.unitExp = std::min(updated.unitExp, rules::RAUK_MAX_EXP);
    rememberClears(updated, rules::QUEST_RAUK_LV);

    // The game sends a checkpoint again when our answer was lost. That must not undo what has happened since.
    updated.lastCheckpoint = checkpoint.fingerprint();
    if (updated.lastCheckpoint != account.lastCheckpoint) account = std::move(updated);
}

}  // namespace

Json saveBattle(const Call& call) {
    applyCheckpoint(call.account, call.request.record("dat"));
    return Json::object();
}

Json useTimeMachine(const Call& call) {
    Account& account = call.account;
    // Comes first, because the reward depends on the stage that the checkpoint sets.
    if (call.request.has("dat")) applyCheckpoint(account, call.request.record("dat"));
    const std::optional<rules::TimeMachineReward> reward = rules::timeMachineReward(account.stage);
    if (!reward) throw OUT_OF_STEP;

    credit(account.energy, reward->energy);
    credit(account.jewels, reward->jewels);
    credit(account.coupons[rules::Coupon{rules::SLOT_EQP, reward->couponTier}.index()], reward->coupons);
    credit(account.timeMachineUses, 1);
    // Must come before unitExp is cleared, or the level quests reached in this run would no longer
    // hold.
    rememberClears(account, rules::QUEST_RAUK_LV);
    account.stage = 0;
    account.unitExp = 0;
    return {{"user_info", userInfoOf(account)}};
}

}  // namespace service
