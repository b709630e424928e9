#pragma once

#include <functional>

#include "game/objects/battle/BattleHost.h"

namespace game {

/// Hands the weapon layer's hits to the battle, and writes the checkpoint once after any number of kills.
class WeaponHits {
public:
    explicit WeaponHits(BattleHost& inBattle) : _inBattle(inBattle) {}

    void hit(MonAni& monster, AttackRoll roll, HitEffect effect);
    /// Every monster within `reach` of `x` takes a roll of its own.
    void hitAround(double x, double reach, const std::function<AttackRoll()>& roll, HitEffect effect = {});
    void saveAfterKills();

private:
    BattleHost& _inBattle;
    bool _saveFlag = false;
};

}  // namespace game
