/*
 * Draws an attack's random spread and its critical chance.
 */
#include "game/objects/battle/Hit.h"

#include "engine/core/Random.h"
#include "rules/Int32.h"

namespace game {

int rollDamage(int attack) {
    // Both parts are rounded down: an attack of 7 gives 5 plus 0 to 2.
    return rules::toInt32(std::floor(attack * 0.8) + std::floor(engine::randomUnit() * attack * 0.4));
}

AttackRoll Critical::roll(int damage) const {
    if (engine::randomUnit() < _chance) return {HitKind::Critical, rules::toInt32(damage * _multiplier)};
    return {HitKind::Normal, damage};
}

}  // namespace game
