#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/Prelude.h"
#include "rules/MonsterKinds.h"

namespace game {

class BattleHost;

/// One pooled projectile of a ranged monster or a boss. It stays where it is put: its animation draws the flight, and
/// its events test the whole stretch of ground that the shooter reaches.
class MonShotAni {
public:
    MonShotAni(BattleHost& inBattle, std::shared_ptr<engine::SkeletonAnimation> skeleton, rules::Role type);

    /// Starts a flight, and keeps the skeleton on the animation clock until that ends or `stop` is called.
    void init(int att, double attackDistL, double attackDistR);
    void stop() { _sk->leaveClock(); }

    void setSpeedMul(double speedMul);
    void pauseGame() { _sk->setTimeScale(0); }
    void continueGame() { _sk->setTimeScale(_speedMul); }

    int getAtt() const { return _att; }
    rules::Role type() const { return _type; }
    /// Place and scale the shot through this.
    const std::shared_ptr<engine::SkeletonAnimation>& sk() const { return _sk; }

private:
    bool fromBoss() const { return _type != rules::Role::R; }

    std::shared_ptr<engine::SkeletonAnimation> _sk;
    rules::Role _type;
    int _att = 0;
    double _attackDistL = 0;
    double _attackDistR = 0;
    double _speedMul = 1;
    Scope _scope;
};

}  // namespace game
