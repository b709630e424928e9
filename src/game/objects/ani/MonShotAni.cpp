/*
 * Lets a skeleton animation run a shot: its hit events make the battle test a stretch of ground,
 * and its end returns the shot to the battle. The handlers are connected once, in the constructor,
 * and read the figures that the latest init stored.
 */
#include "game/objects/ani/MonShotAni.h"

#include "game/objects/battle/BattleHost.h"

namespace game {

MonShotAni::MonShotAni(BattleHost& inBattle, std::shared_ptr<engine::SkeletonAnimation> skeleton, rules::Role type)
    : _sk(std::move(skeleton)), _type(type) {
    _sk->setTouchable(false);
    _sk->onEvent.connect(_scope, [this, &inBattle](const std::string& name) {
        // The reach is relative to the skeleton: at x 500 with distances -200 and 50 it tests 300
        // to 550.
        if (name == "hit_1/1" || name == "hit_1/2" || name == "hit_2/2")
            inBattle.chkAttackToRaukRange(*this, _sk->x() + _attackDistL, _sk->x() + _attackDistR, fromBoss());
    });
    _sk->onComplete.connect(_scope, [this, &inBattle](const std::string&) {
        stop();
        inBattle.destroyMonShot(*this);
    });
}

void MonShotAni::init(int att, double attackDistL, double attackDistR) {
    _att = att;
    _attackDistL = attackDistL;
    _attackDistR = attackDistR;
    _sk->setAnimation(fromBoss() ? "attack_02" : "attack_01", false);
    _scope.animate(*_sk);
}

void MonShotAni::setSpeedMul(double speedMul) {
    // Kept so that continueGame can restore it after a pause has set the time scale to 0.
    _speedMul = speedMul;
    _sk->setTimeScale(speedMul);
}

}  // namespace game
