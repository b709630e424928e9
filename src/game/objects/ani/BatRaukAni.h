#pragma once

#include "game/objects/ani/BatRaukBody.h"
#include "game/objects/battle/Hit.h"

namespace game {

class BatWeaponObj;
class BattleHost;
class RaukEffSp;
enum class RaukEffect;

/// The player's unit on the battle screen. It keeps its stats, times and rolls its attacks and takes damage; the
/// screen moves it and steps it.
class BatRaukAni : public Sprite {
public:
    using enum AniMgr::State;

    explicit BatRaukAni(std::shared_ptr<SkeletonAnimation> skeleton);

    void setGame(BattleHost& inBattle);
    void setRaukEffSp(RaukEffSp& layer) { _raukEffSp = &layer; }
    BatWeaponObj& getWeapon() const { return *_weaponObj; }

    /// Enters a battle: starts animating, loads the stats and readies the first stage.
    void init();
    /// Readies it for a stage: idle, dressed and at full stamina.
    void initStage();
    /// Stops animating and calling back.
    void destroy();

    // Along x, from the unit: where it stops before a monster, how far it hits, and its body.
    static constexpr int moveDist() { return 150; }
    static constexpr int attackDistR() { return 200; }
    static constexpr int hitDistL() { return -100; }
    static constexpr int hitDistR() { return 100; }

    AniMgr::State nowAni() const { return _body.state(); }
    /// Whether it is fighting, so that the auto-attack timer runs.
    bool battleFlag() const { return _battleFlag; }
    int sta() const { return _sta; }
    int msta() const { return _msta; }
    int getDef() const { return _def; }
    const SkeletonAnimation& sk() const { return _body.skeleton(); }

    /// Reloads every stat from the player state, and refills the stamina.
    void updateRaukSta();
    AttackRoll getAtt() const;
    AttackRoll getDefDashAtt() const;
    AttackRoll getSkillAtt(double multiplier = 1) const;

    void initBattle();
    void endBattle();
    /// One frame of the auto-attack timer.
    void enterHandler();
    void dashAttack();
    /// The flash that opens a special skill, and then the unit's own special.
    void useSkillEff();
    void useComboAttack();

    /// `value` has the defence taken off already. A strong hit staggers.
    void damageRauk(int value, bool strong = false);
    void incSta(int amount);
    /// Takes on the new level's stats. A dead unit stays dead.
    void levelup();

    void ani(AniMgr::State state) { _body.play(state); }
    void raukEffAni(RaukEffect effect);
    void changeMyEqp(rules::Part part, const EqpPtr& item) { _body.dress(part, item); }
    void changeMyEqpAll();
    void stopSlideSound() { _body.stopSlideSound(); }
    void stopWeaponSound();

    void setSpeedMul(double speedMul);
    /// These two reach the effect layer too.
    void pauseGame();
    void continueGame();
    /// The special's freeze is over: the unit shows and moves again.
    void continueSuperRauk();
    /// Plays the time machine at normal speed, paused or not.
    void actTimemachine();

private:
    void onEvent(std::string_view name);
    void onComplete();
    void fightOrWalk();

    BattleHost* _inBattle = nullptr;
    RaukEffSp* _raukEffSp = nullptr;
    BatRaukBody _body;
    std::shared_ptr<BatWeaponObj> _weaponObj;

    int _att = 0;
    int _raukSkillAtt = 0;
    int _def = 0;
    int _sta = 0;
    int _msta = 0;
    Critical _critical;

    int _attCooltime = 0;
    /// Frames until the next auto-attack.
    double _actT = 0;
    double _speedMul = 1;
    bool _battleFlag = false;
    bool _superFlag = false;
    Scope _scope;
};

}  // namespace game
