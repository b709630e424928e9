/*
 * Runs a special skill through its freeze, which has up to two parts. readyRaukSkill() pauses
 * everything and sets both counters, stepFreeze() counts them down, and actSuperSkill() starts the
 * attack between them. A weapon special thaws the battle right there; the unit's own keeps the
 * rest frozen until the second counter ends.
 */
#include "game/screens/battle/SpecialSkills.h"

#include "game/custom/InGameConst.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleTempo.h"
#include "game/screens/battle/CoolTimes.h"

namespace game {
namespace {

// At double speed the 35 frames take 18 steps.
constexpr double PORTRAIT_FRAMES = 35;
constexpr double DIM_ALPHA = 0.6;

/// True when that used it up.
bool runDown(double& counter, double frames) {
    // A counter that is already 0 also gives true, so stepFreeze() should be called only during a
    // freeze.
    counter = std::max(counter - frames, 0.0);
    return counter == 0;
}

}  // namespace

bool SpecialSkills::readyRaukSkill(Special special) {
    BatRaukAni& rauk = *_scene.rauk;
    // A refusal changes nothing: the pause and the cool time start only past this check.
    if (!_state.fighting() || _state.halted() || rauk.sta() <= 0 || rauk.nowAni() == AniMgr::State::ANI_C_ATTACK)
        return false;

    rauk.useSkillEff();
    _state.superPauseT = PORTRAIT_FRAMES;
    _state.superPauseT2 = special == Special::Unit ? InGameConst::RAUK_SKILL_PAUSE_T2 : 0;
    _tempo.pauseAllAni();
    _nowSuperSkill = special;
    _coolTimes.restart(special);
    _scope.tween(*_scene.spCharImg, 0.1s, Ease::CircOut).x(0);
    _scope.tween(*_scene.bgMk, 0.3s).alpha(DIM_ALPHA);
    playSound(SOUND_SUPER_ON);
    return true;
}

void SpecialSkills::stepFreeze() {
    if (_state.superPauseT > 0) {
        if (runDown(_state.superPauseT, _state.speedMul)) actSuperSkill();
        // The second counter starts on the step after the first one ends.
        return;
    }
    if (runDown(_state.superPauseT2, _state.speedMul)) {
        thaw();
        _scene.rauk->continueSuperRauk();
    }
    _scene.shakeobjSp->enterHandler();
}

void SpecialSkills::actSuperSkill() {
    _scope.tween(*_scene.spCharImg, 0.1s, Ease::CircIn).x(BattleScene::PORTRAIT_HIDDEN_X);
    if (_nowSuperSkill == Special::Unit) {
        // Only the unit moves again, so its combo plays against a still field.
        _scene.rauk->continueGame();
        _scene.rauk->useComboAttack();
    } else {
        thaw();
        _scene.rauk->getWeapon().useSuperAttack();
    }
}

void SpecialSkills::thaw() {
    _tempo.continueAllAni();
    _scope.tween(*_scene.bgMk, 0.3s).alpha(0);
}

void SpecialSkills::clearDim() {
    // A fade still running would bring the dimming back after the alpha is set.
    _scene.bgMk->killTweens();
    _scene.bgMk->setAlpha(0);
}

}  // namespace game
