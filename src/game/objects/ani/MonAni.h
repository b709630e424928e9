#pragma once

#include "game/Prelude.h"
#include "game/gameManager/AniMgr.h"
#include "game/objects/ani/Knockback.h"
#include "game/objects/ani/MonOverhead.h"
#include "game/objects/battle/Hit.h"
#include "rules/Waves.h"

namespace game {

/// One pooled monster or boss: it walks up to the unit, attacks on a timer, takes hits and dies. The battle screen
/// puts its skeleton in the world and takes it out again; the monster keeps it on the animation clock in between.
class MonAni {
public:
    using enum AniMgr::State;
    enum class Act {
        ACT_NONE,  ///< Waiting out its start delay.
        ACT_MOVE,
        ACT_WAIT,  ///< Close enough; idling and attacking.
        ACT_DIE,
    };

    /// `idx` is a `rules::MonsterKind` for the melee and ranged roles, else a `rules::BossKind`.
    MonAni(BattleHost& inBattle, rules::Role type, int idx, std::shared_ptr<SkeletonAnimation> skeleton);

    /// Readies it for one spawn, on the ground line that its skeleton was first placed at.
    void init(rules::WaveMember rtype, rules::Skin skin, double speedMul);
    void enterHandler();
    void ani(AniMgr::State state);
    /// True when this hit killed it.
    bool damageMon(int value, HitEffect effect = {});
    /// Leaves the battle, dead or alive.
    void die();
    /// A fresh roll.
    int getAtt() const { return rollDamage(_att); }

    void setSpeedMul(double speedMul);
    void pauseGame();
    void continueGame();

    double x() const { return _sk->x(); }
    double y() const { return _sk->y(); }
    /// These two place its life bar, bubble and alert too; `setY` chooses its ground line.
    void setX(double x);
    void setY(double y);
    double scaleX() const { return _sk->scaleX(); }
    double scaleY() const { return _sk->scaleY(); }
    const std::shared_ptr<SkeletonAnimation>& sk() const { return _sk; }

    // Along x, from the monster: its body and what its attacks reach.
    double hitDistL() const { return _ranges.hitL; }
    double hitDistR() const { return _ranges.hitR; }
    double attackDistL() const { return _ranges.attackL; }
    double attackDistR() const { return 0; }

    rules::Role type() const { return _type; }
    rules::WaveMember rtype() const { return _rtype; }
    int idx() const { return _idx; }
    /// May be below 0 after the killing hit.
    int sta() const { return _sta; }
    AniMgr::State nowAni() const { return _nowAni; }
    /// The number of the last laser shot that hit it.
    int laserHitIdx() const { return _laserHitIdx; }
    void setLaserHitIdx(int idx) { _laserHitIdx = idx; }

private:
    struct Ranges {
        double hitL, hitR, attackL;
        /// It stops walking this far from the unit.
        double stop;
    };

    static Ranges rollRanges(rules::Role role);
    bool ordinary() const { return rules::isOrdinary(_type); }
    bool isTutoBoss() const;
    bool nearRauk() const;

    void act();
    void enter(Act act);
    void attack();
    void showTalkPop();
    void fall(HitEffect effect);
    void flinch(HitEffect effect);
    void onMonEventFunc(std::string_view name);
    void onMonCompleteFunc(std::string_view animation);
    void applyTimeScale();

    BattleHost& _inBattle;
    const rules::Role _type;
    const int _idx;
    std::shared_ptr<SkeletonAnimation> _sk;
    MonOverhead _overhead;

    rules::WaveMember _rtype = rules::WaveMember::M1;
    rules::Skin _skin = rules::Skin::A;
    Ranges _ranges{};
    int _att = 0;
    int _sta = 0;
    int _msta = 0;
    int _attackInterval = 0;
    double _move = 0;

    Act _actType = Act::ACT_NONE;
    double _actT = 0;
    AniMgr::State _nowAni = ANI_DEFAULT;
    /// Whether the attack last chosen is a boss's special one.
    bool _specialAttack = false;
    Knockback _knockback;
    double _oriY = 0;
    double _shockT = 0;
    bool _shockFlag = false;
    int _laserHitIdx = 0;
    double _speedMul = 1;
    /// Held still by a pause, a special's freeze or the tutorial, whatever happens to it meanwhile.
    bool _held = false;
    /// Its own share of the battle speed: below 1 for a small one's fall.
    double _pace = 1;
    /// All that belongs to one spawn.
    Scope _spawn;
};

}  // namespace game
