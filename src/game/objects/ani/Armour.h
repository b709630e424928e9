#pragma once

#include "engine/skeleton/SkeletonPlayer.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// Dresses the unit's head, body or legs in `item`, or bares them for null. Weapon parts are ignored.
void dressArmour(engine::SkeletonPlayer& unit, rules::Part part, const EqpPtr& item);

}  // namespace game
