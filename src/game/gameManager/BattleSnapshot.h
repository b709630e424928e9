#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "rules/Chests.h"

namespace game {

/// The checkpoint: everything that a battle changes, kept on disk until the lobby has uploaded it.
struct BattleSnapshot {
    int svrTime = 0;  ///< The server time at which the snapshot was started.
    std::string custno;
    int gold = 0;
    int jewel = 0;
    int energy = 0;
    int charExp0 = 0;
    int charExp1 = 0;
    int nowStage = 0;
    int maxStage = 0;
    int kill = 0;
    int damage = 0;
    int combo = 0;
    int raukLv = 1;
    int raukExp = 0;
    int meat = 0;
    std::vector<rules::Chest> box;

    /// The record of the battle file.
    nlohmann::json toRecord() const;
    /// The "dat" of a request: the same record with the chests joined by commas.
    nlohmann::json toRequest() const;
    /// Nothing for a record with a field missing: read as 0 and uploaded, it would wipe real progress.
    static std::optional<BattleSnapshot> fromRecord(const nlohmann::json& record);

    bool operator==(const BattleSnapshot&) const = default;
};

}  // namespace game
