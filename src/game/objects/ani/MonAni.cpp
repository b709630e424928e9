/*
 * Drives a monster through one spawn after another. enterHandler() steps it each frame: act()
 * handles the start delay, the walk and the attack timer, and then knockback and shock are
 * applied. _actType is what it is doing and _nowAni what it shows, so a hurt animation can play
 * while it is still on the move. The skeleton's events deal the blows, and the end of its death
 * animation calls die(). init() resets what the last spawn left, and needs setY() to have chosen
 * the ground line before it.
 */
#include "game/objects/ani/MonAni.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/MonsterMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonSounds.h"
#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/ShakeAllSp.h"

namespace game {
namespace {

using enum MonAni::Act;
using rules::Role;

constexpr double SMALL_SCALE = 0.8;
constexpr double TALK_CHANCE = 0.2;
constexpr double SPECIAL_CHANCE = 0.3;
constexpr double SHOCK_FRAMES = 20;
constexpr int TUTO_BOSS_STAMINA = 300;
/// Once it has been hit, the tutorial's boss just waits to be finished off.
constexpr double TUTO_BOSS_REST = 99999;

/// What a hit event is worth in a boss's special attack. In any other attack each is one plain hit.
struct Blow {
    std::string_view event;
    double multiplier;
    double strongChance;
};
// A special split into two or four hits adds up to 2 either way, as 1 + 1 or as 4 times 0.5. A
// single hit is worth 1.8.
constexpr Blow BLOWS[] = {
    {"hit_1/1", 1.8, 0.7}, {"hit_1/2", 1, 0.4},   {"hit_2/2", 1, 0.4},   {"hit_1/4", 0.5, 0.2},
    {"hit_2/4", 0.5, 0.2}, {"hit_3/4", 0.5, 0.2}, {"hit_4/4", 0.5, 0.2},
};

bool pushes(HitEffect effect) {
    return effect.kind == HitEffect::Dash || effect.kind == HitEffect::Push;
}

}  // namespace

// ordinary() reads _type, which is already set when _overhead is built because members are
// initialised in the order of their declaration.
MonAni::MonAni(BattleHost& inBattle, Role type, int idx, std::shared_ptr<SkeletonAnimation> skeleton)
    : _inBattle(inBattle), _type(type), _idx(idx), _sk(std::move(skeleton)), _overhead(inBattle, !ordinary()) {
    _sk->setTouchable(false);
    _sk->setCrossFade(0.08s);
}

// Ordinary ones roll their stopping distance per spawn, so they do not all halt at one spot;
// bosses stop at 280.
MonAni::Ranges MonAni::rollRanges(Role role) {
    if (role == Role::M) return {-30, 30, -140, randomBetween(120, 190)};
    if (role == Role::R) return {-30, 20, -500, randomBetween(360, 400)};
    return {-100, 60, -200, 280};
}

void MonAni::init(rules::WaveMember rtype, rules::Skin skin, double speedMul) {
    const MonsterMgr& monsters = MonsterMgr::getInstance();
    const bool big = rules::isBig(rtype);
    // Cuts off the last spawn's callbacks, tweens and pending talk before the state is reset.
    _spawn.clear();
    _rtype = rtype;
    _skin = skin;
    _ranges = rollRanges(_type);
    _att = monsters.getMonAtt(_type, skin, big);
    _sta = _msta = isTutoBoss() ? TUTO_BOSS_STAMINA : monsters.getMonSta(_type, skin, big);
    _attackInterval = monsters.getMonAttSpeed(_type);
    _move = monsters.getMonMoveSpeed(_type);

    _actType = ACT_NONE;
    _actT = randomInt(120) + 2;
    _nowAni = ANI_DEFAULT;
    _specialAttack = _shockFlag = false;
    _knockback = {};
    _shockT = 0;
    _laserHitIdx = 0;
    _held = false;
    _pace = 1;

    // A throw may have left the skeleton off the ground.
    _sk->setY(_oriY);
    _sk->setScale(ordinary() ? (big ? 1 : SMALL_SCALE) : monsters.getBossScale(_idx));
    _sk->setSkin(skin == rules::Skin::A ? "Skin_A" : "Skin_B");
    _sk->setTint({});
    _sk->setAnimation(ordinary() ? "init" : "init_01", false);
    _sk->setToSetupPose();
    _sk->onEvent.connect(_spawn, [this](const std::string& name) { onMonEventFunc(name); });
    _sk->onComplete.connect(_spawn, [this](const std::string& name) { onMonCompleteFunc(name); });
    _spawn.animate(*_sk);
    _overhead.appear(_oriY + monsters.getMonLifeBar(_type, _idx));
    // Comes last, as the time scale is worked out from _held and _pace, which are reset above.
    setSpeedMul(speedMul);
}

void MonAni::setX(double x) {
    _sk->setX(x);
    _overhead.setX(x);
}

void MonAni::setY(double y) {
    _oriY = y;
    _sk->setY(y);
}

void MonAni::setSpeedMul(double speedMul) {
    _speedMul = speedMul;
    applyTimeScale();
}

void MonAni::pauseGame() {
    _held = true;
    applyTimeScale();
    _overhead.setPaused(true);
}

void MonAni::continueGame() {
    _held = false;
    applyTimeScale();
    _overhead.setPaused(false);
}

// The one place that sets the time scale. A speed set while held is only stored, and takes effect
// when continueGame() lifts the hold.
void MonAni::applyTimeScale() {
    _sk->setTimeScale(_held ? 0 : _speedMul * _pace);
}

bool MonAni::isTutoBoss() const {
    return _type == Role::MB1 && _inBattle.tutoFlag();
}

// Monsters come from the right, so one that ends up left of the unit gives a negative distance and
// still counts as near.
bool MonAni::nearRauk() const {
    return x() - _inBattle.getRauk().x() < _ranges.stop;
}

void MonAni::enterHandler() {
    act();
    setX(x() + _knockback.stepPush());
    _sk->setY(_oriY - _knockback.stepJump());
    // Battle speed shortens the shock: 20 frames at speed 1, 10 at speed 2. fall() zeroes _shockT,
    // or this would pull a dying monster back to ACT_WAIT.
    if (_shockT > 0 && (_shockT -= _speedMul) <= 0) enter(ACT_WAIT);
}

void MonAni::act() {
    switch (_actType) {
        case ACT_NONE:
            if ((_actT -= _speedMul) > 0) break;
            // Tied to _spawn, so the talk is dropped if the monster leaves first.
            _spawn.after(0.5s / _speedMul, [this] { showTalkPop(); });
            enter(ACT_MOVE);
            break;
        case ACT_MOVE:
            if (_shockT > 0 || _knockback.pushing()) break;
            setX(x() - _move * _speedMul);
            if (!nearRauk()) break;
            // The first attack comes after half to a full interval, so 50 to 100 frames for an
            // interval of 100. Later ones wait the full interval, counted from the start of the
            // attack before.
            _actT = _attackInterval * randomBetween(0.5, 1);
            enter(ACT_WAIT);
            break;
        case ACT_WAIT:
            if (_shockT > 0) break;
            if (!nearRauk()) {
                enter(ACT_MOVE);
            } else if ((_actT -= _speedMul) <= 0) {
                _actT = _attackInterval;
                ani(ANI_ATTACK);
            }
            break;
        case ACT_DIE: break;
    }
}

void MonAni::enter(Act act) {
    _actType = act;
    ani(act == ACT_MOVE ? ANI_WALK : act == ACT_DIE ? ANI_DIE : ANI_DEFAULT);
}

void MonAni::showTalkPop() {
    if (_sta <= 0 || (ordinary() && randomUnit() >= TALK_CHANCE)) return;
    _overhead.say(MonsterMgr::getInstance().getMonRandTalk(_type, _idx), _speedMul);
}

void MonAni::ani(AniMgr::State state) {
    const AniMgr::State before = std::exchange(_nowAni, state);
    if (state != ANI_DEFAULT && state != ANI_ATTACK) _overhead.hideAlert();
    switch (state) {
        case ANI_DEFAULT:
            // From a random point, so that a wave does not breathe in step.
            _sk->setAnimation("idol_01", true);
            _sk->skip(Seconds(randomUnit()));
            break;
        case ANI_WALK:
            if (before != ANI_WALK) _sk->setAnimation("run_01", true);
            break;
        case ANI_ATTACK: attack(); break;
        case ANI_DAMAGE:
            // The shocked loop has no end of its own; enterHandler() breaks it off when _shockT
            // runs out.
            if (ordinary())
                _sk->setAnimation(_shockFlag ? "damage2" : "damage", _shockFlag);
            else
                _sk->setAnimation("damage_01", false);
            break;
        case ANI_DIE:
            _sk->setAnimation(ordinary() ? "die" : "die_01", false);
            // Small ones fall each at their own pace, but not before a freeze that held them ends.
            if (ordinary()) _pace = randomBetween(0.9, 1);
            applyTimeScale();
            playSound(deathCry());
            break;
        // A state it has no animation for leaves the old one in place.
        default: _nowAni = before;
    }
}

void MonAni::attack() {
    _specialAttack = !ordinary() && (_inBattle.tutoFlag() || randomUnit() < SPECIAL_CHANCE);
    _sk->setAnimation(_specialAttack ? "attack_02" : "attack_01", false);
    if (!_specialAttack) return;
    _overhead.showAlert();
    playSound(roarOf(_idx));
    if (_inBattle.tutoFlag()) _inBattle.tutoBossAttacks();
}

bool MonAni::damageMon(int value, HitEffect effect) {
    // Further hits on a falling monster must not kill it again, so that its drop and its quest
    // count come once.
    if (_sta <= 0) return false;
    _sta -= value;
    _overhead.setLife(std::max(_sta, 0) / static_cast<double>(_msta));
    // A hit worth 0 still makes it flinch but adds no combo.
    if (value > 0) _inBattle.incCombo();
    if (_sta > 0)
        flinch(effect);
    else
        fall(effect);
    return _sta <= 0;
}

void MonAni::flinch(HitEffect effect) {
    _shockFlag = effect.kind == HitEffect::Shock;
    if (pushes(effect)) {
        _knockback.push(effect.distance + randomBetween(1, 21));
        // Only a dash breaks off an attack; a push shifts the monster while its attack runs on.
        const bool breaksOff = _nowAni == ANI_ATTACK && effect.kind == HitEffect::Dash;
        if (_nowAni == ANI_DEFAULT || _nowAni == ANI_WALK || breaksOff) ani(ANI_DAMAGE);
    }
    if (effect.kind == HitEffect::Gun) playSound(SOUND_GUN_HIT);
    if (_shockFlag) playSound(SOUND_LASER_HIT);
    // Bosses get the sound and the tint but are not held still.
    if (_shockFlag && ordinary()) {
        _shockT = SHOCK_FRAMES;
        ani(ANI_DAMAGE);
    }
    _sk->setTint(_shockFlag ? Color{1, 20, 50} : Color{10, 10, 10});
    _spawn.tween(*_sk, _shockFlag ? 0.2s : 0.15s, _shockFlag ? Ease::CircIn : Ease::QuadOut).tint({});
}

void MonAni::fall(HitEffect effect) {
    _shockT = 0;
    enter(ACT_DIE);
    if (pushes(effect)) _knockback.push(effect.distance + randomBetween(10, 30));
    _knockback.launch();
    _inBattle.makeMonItem(MonsterMgr::getInstance().getMonItem(_type, _skin), *this);
    // Tutorial kills still drop their item but do not count for the quest.
    if (_inBattle.tutoFlag()) return;
    QuestMgr::getInstance().chkQuest(QuestMgr::QUEST_KILL, ++DataMgr::getInstance().myMaxKill, true);
}

void MonAni::die() {
    // Nothing of this spawn may call back once the host has been told that it is gone.
    _spawn.clear();
    _overhead.vanish();
    _inBattle.dieMon(*this);
}

void MonAni::onMonCompleteFunc(std::string_view animation) {
    if (animation.starts_with("attack")) {
        ani(ANI_DEFAULT);
    } else if (animation.starts_with("die")) {
        die();
    } else if (animation == "damage" || animation == "damage_01") {
        if (!isTutoBoss()) return ani(_actType == ACT_MOVE ? ANI_WALK : ANI_DEFAULT);
        _actT = TUTO_BOSS_REST;
        enter(ACT_NONE);
    }
}

void MonAni::onMonEventFunc(std::string_view name) {
    if (const auto* blow = std::ranges::find(BLOWS, name, &Blow::event); blow != std::end(BLOWS)) {
        if (_type == Role::M) playSound(biteOf(_idx));
        const bool strong = _specialAttack && randomUnit() < blow->strongChance;
        // A plain attack passes 1 and is never strong; "hit_1/1" in a special passes 1.8 and is
        // strong with a chance of 0.7.
        _inBattle.chkAttackToRauk(*this, _specialAttack ? blow->multiplier : 1, strong);
    } else if (name == "shot_1/1") {
        playSound(shotSoundOf(_type, _idx));
        _inBattle.makeMonShot(*this);
    } else if (name == "vibration_01") {
        _inBattle.shake(Shake::SHAKE_RD);
    } else if (name == "effect_hit_01" || name == "effect_hit_02") {
        _inBattle.getRauk().raukEffAni(RaukEffect::Damage01);
        playSound(name == "effect_hit_01" ? SOUND_B_ATT_0 : SOUND_B_ATT_1);
    }
}

}  // namespace game
