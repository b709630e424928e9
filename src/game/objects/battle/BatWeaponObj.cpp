/*
 * Times the pod's shots and moves it. On each frame enterHandler lets the pod hover, then counts
 * _untilShot down and fires either an ordinary burst or, while _superGunCnt is above 0, one shot
 * of the gun's special stream. Both ways end in reload, which restores the full burst and the long
 * cooldown. The battle and the effect layer must be set before the first shot, and init must run
 * before each stage.
 */
#include "game/objects/battle/BatWeaponObj.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/WeaEffSp.h"

namespace game {
namespace {

using enum rules::WeaponKind;

constexpr Point REST{0.4 * InGameConst::WEAPON_DX, 0.4 * InGameConst::WEAPON_DY - 20};
constexpr double MUZZLE_X = REST.x + 30;
constexpr double SCALE = 1.12;
constexpr double HOVER_HEIGHT = 5;
constexpr Point SHOT_KICK{-15, 30};
constexpr Point SPECIAL_KICK{-10, 20};

// In frames.
constexpr int ATT_FIRST_COOLTIME = 30;
constexpr int BURST_GAP = 6;
constexpr int STREAM_GAP = 7;
constexpr int LOWERED = 30;
constexpr int LOWERED_CHARGING = 60;

// The gun fires three shots per cooldown, BURST_GAP frames apart; other kinds fire one.
int burstSize(rules::WeaponKind kind) {
    return kind == WEA_TYPE_GUN ? 3 : 1;
}

}  // namespace

BatWeaponObj::BatWeaponObj(const DisplayObject& rauk) : _rauk(rauk) {
    setTouchable(false);
    setScale(SCALE);
    setPosition(REST);
    _aImg = addImage(*this, Assets::getBatWea(), "weaA", {-58, -34});
    _wImg = addImage(*this, Assets::getBatWea(), "weaW", {-28, -34});
}

void BatWeaponObj::changeMyWeapon(rules::Part part, const EqpPtr& item) {
    // Picture 0 is the empty mount, so item pictures are shifted by one: frame 4 becomes picture
    // 5.
    const int picture = item ? EqpMgr::getWeaImgFrm(item->code()) + 1 : 0;
    if (part == rules::Part::WeaponFront) _wImg->setRegion(Assets::getBatWea().get("weaW", picture));
    if (part == rules::Part::WeaponBack) _aImg->setRegion(Assets::getBatWea().get("weaA", picture));
}

void BatWeaponObj::init() {
    setPosition(REST);
    _hoverPhase = 0;
    _hoverStep = randomBetween(0.025, 0.035);
    _shotMoveDelay = 0;

    const DataMgr& data = DataMgr::getInstance();
    _kind = data.weaWd();
    _cooltime = data.getWeaAttCooltime();
    _burstLeft = burstSize(_kind);
    _untilShot = ATT_FIRST_COOLTIME;
    _superGunCnt = 0;
    stopWeaponSound();
}

void BatWeaponObj::enterHandler(bool fireOn) {
    hover();
    if (!fireOn) return;
    // The timer counts frames scaled by speed: at a multiplier of 2, a wait of 30 is over after 15
    // calls.
    _untilShot -= _speedMul;
    if (_untilShot > 0) return;
    if (_superGunCnt > 0)
        fireStreamShot();
    else
        fireBurstShot();
    _shotMoveDelay = _kind == WEA_TYPE_LASER ? LOWERED_CHARGING : LOWERED;
}

void BatWeaponObj::hover() {
    // Covers a fifth of the remaining way per frame, so a kick of -15 shrinks to -12, then to
    // -9.6.
    setX(x() + (REST.x - x()) * 0.2);
    // While the delay lasts y is left alone, which holds the pod down where the kick put it.
    if (_shotMoveDelay > 0)
        _shotMoveDelay -= _speedMul;
    else
        setY(y() + (REST.y + std::sin(_hoverPhase) * HOVER_HEIGHT - y()) * 0.06);
    _hoverPhase += _hoverStep * _speedMul;
}

void BatWeaponObj::fireBurstShot() {
    // A full _burstLeft marks the first shot, so the sound starts once per burst and not three
    // times.
    if (_kind == WEA_TYPE_GUN && _burstLeft == burstSize(_kind)) playSound(SOUND_GUN);
    kickAndFire(false, SHOT_KICK);
    _untilShot = BURST_GAP;
    if (--_burstLeft > 0) return;
    reload();
    // Reached only after the last shot of a burst, in step with the timer that reload has just
    // set.
    _inBattle->resetRaukCooltime(RaukAction::Weapon);
}

void BatWeaponObj::fireStreamShot() {
    kickAndFire(true, SHOT_KICK);
    _untilShot = STREAM_GAP;
    if (--_superGunCnt > 0) return;
    reload();
    stopWeaponSound();
}

void BatWeaponObj::kickAndFire(bool special, Point kick) {
    setPosition(REST + kick);
    // The muzzle's x comes from the unit, so the sideways kick does not shift it, but y is read
    // after the kick and includes it.
    _weaEffSp->fire(special, {_rauk.x() + MUZZLE_X, y()});
}

void BatWeaponObj::reload() {
    _burstLeft = burstSize(_kind);
    _untilShot = _cooltime;
}

void BatWeaponObj::useSuperAttack() {
    // Other kinds fire a single special shot at once and leave the burst and its timer as they
    // were.
    if (_kind != WEA_TYPE_GUN) {
        kickAndFire(true, SPECIAL_KICK);
        if (_kind == WEA_TYPE_LASER) playSound(SOUND_LASER_S);
        return;
    }
    const bool fitted = DataMgr::getInstance().getMyWeaW() != nullptr;
    // The stream starts on the next frame that has fireOn, even if the pod was still cooling down.
    _untilShot = 0;
    _superGunCnt = fitted ? 30 : 20;
    stopWeaponSound();
    _gunSc = SoundMgr::getInstance().playSound(SOUND_GUN_S, fitted ? 10 : 7);
}

void BatWeaponObj::stopWeaponSound() {
    // Leaves an empty channel behind, so the stopped sound is not held on to and the method can be
    // called repeatedly.
    std::exchange(_gunSc, {}).stop();
}

}  // namespace game
