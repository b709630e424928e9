#pragma once

#include "game/objects/battle/Hit.h"
#include "game/objects/battle/LifeBar.h"

namespace rules {
struct Drop;
}

namespace game {

class BatRaukAni;
class MonAni;
class MonShotAni;
class TalkObj;
class WeaEffSp;
enum class Shake;

/// The unit's three actions that cool down, in the order of their buttons.
enum class RaukAction { Dash, Attack, Weapon };

/// The blows of a dash: "hit_1/3" and "hit_2/3", "hit_3/3", "hit_dash_1", "hit_dash_2".
enum class DashHit { Shove, Finish, SilentShove, FullBlow };

/// The battle screen, as its actors see it. Any of these may call back into the actor before it returns.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    virtual BatRaukAni& getRauk() const = 0;
    virtual WeaEffSp& getWeaEffSp() const = 0;
    virtual bool tutoFlag() const = 0;
    virtual void shake(Shake kind) = 0;
    /// The tutorial's two cues that come from the actors; called in the tutorial battle only.
    virtual void tutoBossAttacks() = 0;
    virtual void tutoDashEnded() = 0;

    // For the unit.

    /// Whether a live monster stands within the unit's stop distance.
    virtual bool chkRaukMove() const = 0;
    virtual void chkRaukAttack() = 0;
    virtual void chkRaukDashAttack(DashHit hit) = 0;
    virtual void chkRaukSkillAttack() = 0;
    virtual void chkRaukRangeAttack() = 0;
    /// The dash's run starts or ends.
    virtual void controlRaukDash(bool start) = 0;
    virtual void resetRaukCooltime(RaukAction action) = 0;
    virtual void dieRauk() = 0;
    /// The time machine is about to leave the battle.
    virtual void hideAllCoinBox() = 0;

    // For the sub-weapon.

    /// The live monsters whose body overlaps [x1, x2]; good until the next call.
    virtual std::span<MonAni* const> chkBulletHit(double x1, double x2) = 0;
    /// True when this hit killed the monster.
    virtual bool damageMon(MonAni& monster, AttackRoll roll, HitEffect effect) = 0;
    /// Raises the stage's running number of laser shots, and returns it.
    virtual int nextBulletIdx() = 0;

    // For the monsters and their shots.

    /// These three are put on their layers; the monster takes them off when it is destroyed.
    virtual std::shared_ptr<LifeBar> makeLifeBar(LifeBar::Kind kind) = 0;
    virtual std::shared_ptr<MovieClip> makeAlert() = 0;
    virtual std::shared_ptr<TalkObj> makeTalkBox() = 0;

    virtual void chkAttackToRauk(MonAni& monster, double multiplier, bool strong) = 0;
    virtual void chkAttackToRaukRange(MonShotAni& shot, double x1, double x2, bool strong) = 0;
    virtual void makeMonShot(MonAni& monster) = 0;
    virtual void destroyMonShot(MonShotAni& shot) = 0;
    virtual void incCombo() = 0;
    virtual void makeMonItem(const rules::Drop& drop, MonAni& monster) = 0;
    virtual void dieMon(MonAni& monster) = 0;
};

}  // namespace game
