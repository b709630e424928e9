/*
 * Passes hits on to the battle and notes in a flag when one kills, until saveAfterKills turns the
 * flag into one save.
 */
#include "game/objects/battle/WeaponHits.h"

#include <utility>

#include "game/gameManager/SaveMgr.h"

namespace game {

void WeaponHits::hit(MonAni& monster, AttackRoll roll, HitEffect effect) {
    if (_inBattle.damageMon(monster, roll, effect)) _saveFlag = true;
}

void WeaponHits::hitAround(double x, double reach, const std::function<AttackRoll()>& roll, HitEffect effect) {
    for (MonAni* monster : _inBattle.chkBulletHit(x - reach, x + reach)) hit(*monster, roll(), effect);
}

void WeaponHits::saveAfterKills() {
    // The flag is cleared in the tutorial too, although nothing is saved there.
    if (std::exchange(_saveFlag, false) && !_inBattle.tutoFlag()) SaveMgr::getInstance().saveBattleLocal();
}

}  // namespace game
