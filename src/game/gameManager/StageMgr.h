#pragma once

#include "engine/core/Singleton.h"
#include "rules/TimeMachine.h"
#include "rules/Waves.h"
#include "rules/Worlds.h"

namespace game {

/// The stage rules, applied to the stage that the player is on.
class StageMgr : public engine::Singleton<StageMgr> {
public:
    /// The world of the current stage.
    rules::World getStageType() const;
    /// The six kinds of monster that live in a world.
    rules::Roster getStageMonType(rules::World world) const { return rules::rosterOf(world); }
    /// Freshly dealt waves for the stage at `place` in its world (`rules::placeOf`).
    std::vector<rules::Wave> getStageMonPattern(int place) const;
    /// What the time machine would pay now; nothing while it cannot be used.
    std::optional<rules::TimeMachineReward> getTimemachineItem() const;
};

}  // namespace game
