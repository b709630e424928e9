/*
 * Drives a visit frame by frame. enter() prepares data, buffs, waves, the unit and the speed,
 * opens the tutorial or the first stage, and only then starts the frame handler. A frame either
 * stops at a pause, steps a skill's freeze, or advances the buffs, the play state and the effects
 * in a fixed order. The remaining methods create or trigger scene objects on behalf of the actors.
 */
#include "game/screens/battle/BattleVisit.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/objects/battle/ComboObj.h"
#include "game/objects/battle/DamageSpObj.h"
#include "game/objects/battle/LifeBar.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/RaukShotLowSp.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/objects/battle/TalkObj.h"
#include "game/objects/battle/WeaEffSp.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatTopInter.h"

namespace game {

// The flag is copied, so a later change of DataMgr's own flag does not turn a running tutorial
// into a normal fight.
BattleVisit::BattleVisit(Game& root) : game(root), state{.tutoFlag = DataMgr::getInstance().tuto} {}

void BattleVisit::enter() {
    BuffMgr& buffs = BuffMgr::getInstance();
    DataMgr::getInstance().initBattle(scope, *scene->topInter);
    buffs.initBattle(scope, tempo, *scene->topInter);
    waves.initMonPattern();
    if (buffs.isRunning(Buff::BUFF_ATT) || buffs.isRunning(Buff::BUFF_DEF)) scene->raukEffSp->ani(RaukEffect::BuffAni);
    coolTimes.initSkillCool();
    scene->rauk->init();
    tempo.init();

    if (state.tutoFlag)
        tutorial.begin();
    else
        stages.initStageInter();
    scope.everyFrame([this] { enterHandler(); });
    music.playBgm();
}

void BattleVisit::enterHandler() {
    if (state.pauseFlag) return;
    // A freeze replaces the whole frame: the buffs, cool times and effects below do not advance
    // while a special skill holds the battle.
    if (state.frozen()) return specials.stepFreeze();

    BuffMgr::getInstance().enterHandler();
    stepPlayState();
    scene->raukEffSp->enterHandler();
    coolTimes.enterHandler(state.speedMul);
    scene->botInter->enterHandler();
    scene->weaEffSp->enterHandler();
    scene->damageSpObj->enterHandler();
    rewards.enterHandler();
    scene->shakeobjSp->enterHandler();
    scene->comboObj->enterHandler(state.speedMul);
    ship.fly();
}

void BattleVisit::stepPlayState() {
    BatWeaponObj& weapon = getRauk().getWeapon();
    switch (state.playStatus) {
        case PlayStatus::PLAY_BATTLE:
            unit.enterHandler();
            // A cleared stage leaves the method at once, so neither the weapon nor the supply
            // ship's countdown is stepped in that frame.
            if (!field.active().empty())
                field.stepMonsters();
            else if (!waves.nextMon())
                return stages.clearStage();
            weapon.enterHandler(true);
            ship.countDown();
            break;
        case PlayStatus::PLAY_START:
        case PlayStatus::PLAY_END:
            // At speed 1 the world drifts 0.3 points to the left each frame, wherever the unit
            // stands.
            scene->scroll(-RAUK_MOVE_START * state.speedMul);
            weapon.enterHandler(false);
            break;
        case PlayStatus::PLAY_DIE:
            field.stepMonsters();
            weapon.enterHandler(false);
            break;
        case PlayStatus::PLAY_TUTO: tutorial.enterHandler(); break;
    }
}

void BattleVisit::shake(Shake kind) {
    scene->shakeobjSp->shake(kind);
}

void BattleVisit::chkRaukRangeAttack() {
    // Only x follows the unit; y is a fixed height.
    scene->raukShotLowSp->fire({getRauk().x() + InGameConst::RAUK_SHOT_TX, InGameConst::RAUK_SHOT_TY});
}

void BattleVisit::incCombo() {
    scene->comboObj->incCombo();
}

std::shared_ptr<LifeBar> BattleVisit::makeLifeBar(LifeBar::Kind kind) {
    return scene->lifeSp->add<LifeBar>(kind);
}

std::shared_ptr<MovieClip> BattleVisit::makeAlert() {
    auto alert = addClip(*scene->alertSp, Assets::getBattle(), "alert", {}, 30);
    alert->alignPivot();
    alert->setTouchable(false);
    alert->setLoop(false);
    return alert;
}

std::shared_ptr<TalkObj> BattleVisit::makeTalkBox() {
    return scene->talkSp->add<TalkObj>();
}

}  // namespace game
