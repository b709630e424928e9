/*
 * Applies the stage rules to the player's current stage, which is read from `DataMgr` when needed
 * and not kept here.
 */
#include "game/gameManager/StageMgr.h"

#include "engine/core/Random.h"
#include "game/gameManager/DataMgr.h"

namespace game {

rules::World StageMgr::getStageType() const {
    return rules::worldOf(DataMgr::getInstance().myNowStage0);
}

// Each call deals again, so a caller that needs the same waves twice must keep the result.
std::vector<rules::Wave> StageMgr::getStageMonPattern(int place) const {
    return rules::dealWaves(place, engine::randomUnit);
}

std::optional<rules::TimeMachineReward> StageMgr::getTimemachineItem() const {
    return rules::timeMachineReward(DataMgr::getInstance().myNowStage0);
}

}  // namespace game
