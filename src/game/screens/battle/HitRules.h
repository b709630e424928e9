#pragma once

#include "game/Prelude.h"
#include "game/objects/battle/BattleHost.h"

namespace game {

class BattleScene;
class MonsterField;
struct BattleState;

/// Decides whom each blow reaches and what it does there. Only x counts; the ground lines are for the eye.
class HitRules {
public:
    HitRules(const BattleState& state, BattleScene& scene, const MonsterField& field)
        : _state(state), _scene(scene), _field(field) {}

    /// Whether a live monster stands within the unit's stop distance.
    bool chkRaukMove() const;
    void chkRaukAttack();
    void chkRaukDashAttack(DashHit hit);
    void chkRaukSkillAttack();
    /// The live monsters whose body touches [x1, x2]; good until the next call.
    std::span<MonAni* const> chkBulletHit(double x1, double x2);
    /// True when this hit killed the monster.
    bool damageMon(MonAni& monster, AttackRoll roll, HitEffect effect);

    void chkAttackToRauk(const MonAni& monster, double multiplier, bool strong);
    void chkAttackToRaukRange(const MonShotAni& shot, double x1, double x2, bool strong);

private:
    struct Blow {
        AttackRoll roll;
        HitEffect effect;
    };

    /// Deals a fresh blow to each live monster whose distance is in reach, and returns how many there were.
    int strike(const std::function<bool(double distance)>& inReach, const std::function<Blow()>& blow);
    /// From the unit to the monster's near edge.
    double distanceTo(const MonAni& monster) const;
    bool canHitRauk(double x1, double x2) const;
    void damageRauk(int value, bool strong);

    const BattleState& _state;
    BattleScene& _scene;
    const MonsterField& _field;
    std::vector<MonAni*> _bulletHits;
};

}  // namespace game
