#pragma once

#include "rules/Shop.h"

namespace game {

/// The part of `DataMgr` that is plain values, read and written freely.
struct PlayerRecords {
    /// True until a new player has chosen a pilot.
    bool tuto = false;
    /// 1 once the reward for rating the app was taken.
    int google = 0;

    int myNowStage0 = 0;  ///< The current stage, counted from 0.
    int myMaxStage0 = 0;  ///< The best stage, counted from 0.
    int myMaxKill = 0;    ///< Monsters killed in total.
    int myMaxDamage = 0;  ///< The best single hit.
    int myMaxCombo = 0;

    int slotEqp = rules::ruleOf(rules::Storage::Armour).initial;
    int slotWea = rules::ruleOf(rules::Storage::Weapons).initial;
    int slotBox = rules::ruleOf(rules::Storage::Chests).initial;

    /// `slotEqp`, `slotWea` or `slotBox`.
    int& capacity(rules::Storage storage) { return *std::array{&slotEqp, &slotWea, &slotBox}[rules::indexOf(storage)]; }
};

}  // namespace game
