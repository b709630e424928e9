/*
 * Passes one speed factor to the battle's actors, effects, monsters and buffs, and pauses or
 * releases the fight. The hold and the pause flag are separate: pauseGame sets both, while
 * pauseAllAni alone stops the animations without touching the flag, which is how the tutorial uses
 * it.
 */
#include "game/screens/battle/BattleTempo.h"

#include "game/gameManager/DataMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/objects/battle/WeaEffSp.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/screens/battle/MonsterField.h"
#include "game/ui/battle/BatPauseInter.h"

namespace game {
namespace {

int shopSpeedLevel() {
    return DataMgr::getInstance().getShopBuffLv(rules::SHOP_BUFF_SPEED);
}

double defaultSpeedMul() {
    return DataMgr::getShopBuffUpgMul(rules::SHOP_BUFF_SPEED, shopSpeedLevel());
}

}  // namespace

void BattleTempo::init() {
    if (speedBuffHelps() && BuffMgr::getInstance().isRunning(Buff::BUFF_SPEED))
        setBuffedSpeedMul();
    else
        setDefaultSpeedMul();
}

void BattleTempo::setSpeedMul(double speedMul) {
    if (_held) {
        // Only the latest request is kept: 1.2 and then 1.5 during a hold leave 1.5 to apply at
        // the release.
        _waitingSpeed = speedMul;
        return;
    }
    _state.speedMul = speedMul;
    _scene.rauk->setSpeedMul(speedMul);
    _scene.shakeobjSp->setSpeedMul(speedMul);
    _scene.weaEffSp->setSpeedMul(speedMul);
    _scene.raukEffSp->setSpeedMul(speedMul);
    _field.setSpeedMul(speedMul);
    BuffMgr::getInstance().setSpeedMul(speedMul);
}

void BattleTempo::setDefaultSpeedMul() {
    setSpeedMul(defaultSpeedMul());
}

bool BattleTempo::speedBuffHelps() {
    return shopSpeedLevel() == 0;
}

void BattleTempo::setBuffedSpeedMul() {
    // The buff is added to the base factor, not multiplied with it.
    setSpeedMul(defaultSpeedMul() + BuffMgr::getSpeedValue());
}

bool BattleTempo::pauseGame(bool showPanel) {
    if (_state.playStatus != PlayStatus::PLAY_BATTLE || _state.frozen() || _state.leaving) return false;
    if (showPanel) _scene.pauseInter->init();
    _state.pauseFlag = true;
    pauseAllAni();
    return true;
}

void BattleTempo::continueGame() {
    // Does nothing unless the flag is up, so a stray call cannot release a hold that the tutorial
    // has made.
    if (!_state.pauseFlag || _state.leaving) return;
    _scene.pauseInter->hide();
    _state.pauseFlag = false;
    continueAllAni();
}

void BattleTempo::pauseAllAni() {
    _held = true;
    _scene.rauk->pauseGame();
    _field.pauseGame();
    _scene.weaEffSp->pauseGame();
}

void BattleTempo::continueAllAni() {
    _held = false;
    // _held must be down by now, or setSpeedMul would store the value again instead of applying
    // it. The actors get it before they go on.
    if (const auto speed = std::exchange(_waitingSpeed, std::nullopt)) setSpeedMul(*speed);
    _scene.rauk->continueGame();
    _field.continueGame();
    _scene.weaEffSp->continueGame();
}

}  // namespace game
