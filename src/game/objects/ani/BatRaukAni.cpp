/*
 * Steps the unit's auto-attack and turns hits, animation ends and skeleton events into its next
 * state. enterHandler() counts a timer down and starts an attack; when an animation ends,
 * onComplete() picks what follows, in most cases by asking the host through fightOrWalk().
 * _battleFlag lets that timer run and _superFlag holds it during the combo attack. setGame() and
 * setRaukEffSp() must come before any call that reaches the host or the effect layer, since both
 * pointers start out null.
 */
#include "game/objects/ani/BatRaukAni.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/BuffMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/RaukEvents.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/RaukEffSp.h"
#include "rules/Int32.h"

namespace game {
namespace {

constexpr double ATTACK_BUFF = 1.5;
constexpr double DEFENCE_BUFF = 0.5;
/// The share of the cool time between the end of a dash and the next attack.
constexpr double AFTER_DASH = 0.7;

// Applied before the critical roll: 30 becomes 45 while the attack buff runs.
int buffed(int damage) {
    return BuffMgr::getInstance().isRunning(Buff::BUFF_ATT) ? rules::toInt32(damage * ATTACK_BUFF) : damage;
}

}  // namespace

BatRaukAni::BatRaukAni(std::shared_ptr<SkeletonAnimation> skeleton)
    : _body(*this, std::move(skeleton)), _weaponObj(add<BatWeaponObj>(*this)) {
    setTouchable(false);
}

void BatRaukAni::setGame(BattleHost& inBattle) {
    _inBattle = &inBattle;
    _weaponObj->setGame(inBattle);
}

void BatRaukAni::init() {
    SkeletonAnimation& skeleton = _body.skeleton();
    // Drops the connections of an earlier init() first, or each event would be handled twice.
    _scope.clear();
    _scope.animate(skeleton);
    skeleton.onEvent.connect(_scope, [this](const std::string& name) { onEvent(name); });
    skeleton.onComplete.connect(_scope, [this](const std::string&) { onComplete(); });
    // The stats come first, since initStage() fills the stamina from _msta.
    updateRaukSta();
    initStage();
}

void BatRaukAni::initStage() {
    _actT = 0;
    _superFlag = _battleFlag = false;
    _sta = _msta;
    // Dressing has to follow the reset, which puts the skeleton back in its bare setup pose.
    _body.reset();
    changeMyEqpAll();
    _weaponObj->init();
}

void BatRaukAni::destroy() {
    _scope.clear();
    stopSlideSound();
    stopWeaponSound();
    removeFromParent();
}

void BatRaukAni::changeMyEqpAll() {
    for (const rules::Part part : rules::PARTS) {
        const EqpPtr& item = DataMgr::getInstance().getEquipped(part);
        if (rules::inventoryOf(part) == rules::SLOT_EQP)
            changeMyEqp(part, item);
        else
            _weaponObj->changeMyWeapon(part, item);
    }
}

void BatRaukAni::updateRaukSta() {
    const DataMgr& data = DataMgr::getInstance();
    _att = data.raukAtt();
    // Each skill level adds a tenth of the attack, and the sum is rounded up: 55 at level 3 gives
    // 55 + 16.5 = 71.5, so 72.
    _raukSkillAtt = rules::toInt32(std::ceil(_att + double(_att) * data.getSkillLv(rules::SKILL_RAUK) * 0.1));
    _def = data.raukDef();
    _sta = _msta = data.raukSta();
    _critical = {data.raukCtp(), data.raukCtd()};
    _attCooltime = data.getRaukAttCooltime();
}

AttackRoll BatRaukAni::getAtt() const {
    return _critical.roll(buffed(rollDamage(_att)));
}

AttackRoll BatRaukAni::getDefDashAtt() const {
    return _critical.roll(buffed(rollDamage(_att) / 2));
}

// Leaves out buffed(), so the attack buff does not raise skill damage.
AttackRoll BatRaukAni::getSkillAtt(double multiplier) const {
    return _critical.roll(rules::toInt32(rollDamage(_raukSkillAtt) * multiplier));
}

void BatRaukAni::initBattle() {
    ani(ANI_DEFAULT);
    _battleFlag = true;
    _actT = InGameConst::RAUK_FIRST_ATT_SPEED;
}

void BatRaukAni::endBattle() {
    ani(ANI_WALK);
    _battleFlag = false;
}

void BatRaukAni::enterHandler() {
    // The timer stands still, keeping its value, outside a battle, during the combo attack and
    // while the unit staggers.
    if (!_battleFlag || _superFlag || nowAni() == ANI_DAMAGE) return;
    // Battle speed shortens the wait: a cool time of 60 is over in 30 calls at speed 2.
    _actT -= _speedMul;
    if (_actT > 0) return;
    ani(ANI_ATTACK);
    _actT = _attCooltime;
    _inBattle->resetRaukCooltime(RaukAction::Attack);
}

void BatRaukAni::dashAttack() {
    ani(ANI_C_ATTACK);
    _actT = std::ceil(_attCooltime * AFTER_DASH);
}

void BatRaukAni::useSkillEff() {
    raukEffAni(RaukEffect::Super);
}

void BatRaukAni::useComboAttack() {
    ani(ANI_S_ATTACK);
    // Stays set until the animation completes, so that no auto-attack can cut it short.
    _superFlag = true;
}

void BatRaukAni::damageRauk(int value, bool strong) {
    if (_sta == 0) return;
    // Rounding up keeps a halved hit of 1 at 1; a hit of 7 becomes 4.
    if (BuffMgr::getInstance().isRunning(Buff::BUFF_DEF)) value = rules::toInt32(std::ceil(value * DEFENCE_BUFF));
    _sta = std::max(0, _sta - value);
    // A killing hit skips the hit sound and the flash, and ends the fighting before the host hears
    // of it.
    if (_sta == 0) {
        ani(ANI_DIE);
        _battleFlag = false;
        _inBattle->dieRauk();
        return;
    }
    playSound(SOUND_D_HIT);
    // A strong hit does not break off a dash, a slide or the special; those get the plain flash.
    if (strong && (nowAni() == ANI_DEFAULT || nowAni() == ANI_WALK || nowAni() == ANI_ATTACK)) {
        _body.flash({7, 1, 1}, 0.25s);
        ani(ANI_DAMAGE);
    } else {
        _body.flash({7, 7, 7}, 0.15s);
    }
}

void BatRaukAni::incSta(int amount) {
    _sta += std::min(amount, _msta - _sta);
    raukEffAni(RaukEffect::Meat);
}

void BatRaukAni::levelup() {
    // Noted before updateRaukSta(), which refills the stamina.
    const bool dead = _sta == 0;
    raukEffAni(RaukEffect::Levelup);
    updateRaukSta();
    if (dead) _sta = 0;
    playSound(SOUND_LEVELUP);
}

void BatRaukAni::raukEffAni(RaukEffect effect) {
    _raukEffSp->ani(effect);
}

void BatRaukAni::stopWeaponSound() {
    _weaponObj->stopWeaponSound();
}

void BatRaukAni::setSpeedMul(double speedMul) {
    _speedMul = speedMul;
    _body.setTimeScale(speedMul);
    _weaponObj->setSpeedMul(speedMul);
}

void BatRaukAni::pauseGame() {
    _body.setTimeScale(0);
    _raukEffSp->pauseGame();
}

void BatRaukAni::continueGame() {
    _body.setTimeScale(_speedMul);
    _raukEffSp->continueGame();
}

void BatRaukAni::continueSuperRauk() {
    setVisible(true);
    _body.setTimeScale(_speedMul);
}

void BatRaukAni::actTimemachine() {
    _body.setTimeScale(1);
    ani(ANI_DEFAULT);
    raukEffAni(RaukEffect::Timema);
}

// The special hides and freezes the unit at "super_pause". With its time stopped the animation
// cannot complete, so _superFlag stays set until a call such as continueSuperRauk() lets it run
// out.
void BatRaukAni::onEvent(std::string_view name) {
    if (name != "super_pause") return actOnRaukEvent(name, *_inBattle);
    setVisible(false);
    _body.setTimeScale(0);
}

void BatRaukAni::onComplete() {
    switch (nowAni()) {
        case ANI_SLIDE_OUT: ani(ANI_WALK); break;
        case ANI_ATTACK: fightOrWalk(); break;
        case ANI_C_ATTACK:
            if (_inBattle->tutoFlag())
                _inBattle->tutoDashEnded();
            else
                fightOrWalk();
            break;
        case ANI_S_ATTACK:
            _superFlag = false;
            _actT = _attCooltime;
            fightOrWalk();
            break;
        case ANI_DAMAGE:
            if (_battleFlag)
                ani(ANI_DEFAULT);
            else
                fightOrWalk();
            break;
        default: break;
    }
}

// Starts a battle only when none is on, because initBattle() would put the timer back to the
// first-attack delay.
void BatRaukAni::fightOrWalk() {
    if (!_inBattle->chkRaukMove())
        endBattle();
    else if (_battleFlag)
        ani(ANI_DEFAULT);
    else
        initBattle();
}

}  // namespace game
