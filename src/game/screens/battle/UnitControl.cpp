/*
 * Chooses each frame between dashing, walking and fighting by the unit's current animation, and
 * moves the background along with it. A dash is set up in two stages: actRaukDash starts the
 * animation with the unit held in place, then controlRaukDash gives it speed for the run. The
 * frame handler carries the unit towards the stored target.
 */
#include "game/screens/battle/UnitControl.h"

#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/screens/battle/CoolTimes.h"
#include "game/screens/battle/HitRules.h"
#include "game/ui/battle/BatBotInter.h"

namespace game {
namespace {

using enum AniMgr::State;

constexpr double DASH_LENGTH = 3 * RAUK_DASH_DIST;
constexpr double DASH_SPEED = 10;

}  // namespace

void UnitControl::enterHandler() {
    BatRaukAni& rauk = *_scene.rauk;
    if (rauk.nowAni() == ANI_C_ATTACK) {
        moveRaukDash();
        _scene.moveBg(_state.speedMul);
    } else if (rauk.nowAni() == ANI_WALK) {
        // Contact with an enemy ends the walk; the unit takes no step in that frame.
        if (_hits.chkRaukMove())
            rauk.initBattle();
        else
            advance(RAUK_MOVE_SPEED);
    } else if (rauk.battleFlag()) {
        rauk.enterHandler();
        _scene.moveBg(_state.speedMul);
    }
}

void UnitControl::advance(double speed) {
    _scene.rauk->setX(_scene.rauk->x() + speed * _state.speedMul);
    _scene.moveBg(_state.speedMul);
}

void UnitControl::useRaukDash() {
    const AniMgr::State pose = _scene.rauk->nowAni();
    const bool free = pose == ANI_DEFAULT || pose == ANI_WALK || pose == ANI_ATTACK;
    if (free && _state.inPlay()) actRaukDash();
}

void UnitControl::actRaukDash() {
    _scene.rauk->dashAttack();
    _coolTimes.restart(RaukAction::Dash);
    // Zero speed keeps the unit still until the animation reports the start of the run.
    aimDash(0);
}

void UnitControl::controlRaukDash(bool start) {
    if (!start) {
        _raukDashSpeed = 0;
        return;
    }
    aimDash(DASH_SPEED * _state.speedMul);
    playSound(SOUND_WAVE_0);
}

// The target is measured from the present position, so the run's start replaces the one set at the
// wind-up.
void UnitControl::aimDash(double speed) {
    _raukDashSpeed = speed;
    _raukDashX = _scene.rauk->x() + DASH_LENGTH;
}

void UnitControl::moveRaukDash() {
    const double x = _scene.rauk->x();
    // A step may pass the target by less than its own length; the next frame puts the unit exactly
    // on it.
    _scene.rauk->setX(x < _raukDashX ? x + _raukDashSpeed : _raukDashX);
}

bool UnitControl::useMeatItem() {
    BatRaukAni& rauk = *_scene.rauk;
    // A unit with no stamina left is not revived, and a full one uses nothing.
    if (rauk.sta() <= 0 || rauk.sta() >= rauk.msta()) return false;
    rauk.incSta(DataMgr::getInstance().getMeatValue());
    _scene.botInter->updateRaukSta();
    playSound(SOUND_MEAT);
    return true;
}

}  // namespace game
