/*
 * Leads the battle through its stages, from the unit's entry to its exit, its defeat or the way
 * out. The usual round is initStage(), initBattle(), clearStage(), advanceStage(), nextStageInit()
 * and initStage() again; a defeat joins it through restartStage() and retryStage(). Delayed calls
 * in _steps link the phases, so clearing _steps cuts off what was still to come. playStatus marks
 * the phase for the rest of the battle.
 */
#include "game/screens/battle/StageCycle.h"

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/BgObj.h"
#include "game/screens/battle/BattleVisit.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatGameoverInter.h"
#include "game/ui/battle/BatPauseInter.h"
#include "game/ui/battle/BatTopInter.h"
#include "game/ui/story/PopTalk.h"
#include "game/ui/story/Story.h"

namespace game {
namespace {

using enum AniMgr::State;
using enum PlayStatus;

constexpr double ENTRY_X = -300;
constexpr double EXIT_DISTANCE = 1000;

}  // namespace

// Entry to the first stage only; later ones come through nextStageInit(). The bars are set up at
// 0.7 s, before initStage() arms them at 1 s.
void StageCycle::initStageInter() {
    BattleScene& scene = *_battle.scene;
    _battle.state.playStatus = PLAY_START;
    scene.rauk->setX(ENTRY_X);
    scene.resetCamera();
    scene.topInter->updateBox(DataMgr::getInstance().getBoxDataNum());
    _steps.after(0.7s, [this, &scene] {
        scene.topInter->init(!_battle.state.tutoFlag);
        scene.botInter->init();
    });
    _steps.after(1s, [this] { initStage(); });
}

void StageCycle::initStage() {
    BattleScene& scene = *_battle.scene;
    _battle.state.bulletIdx = 1;
    scene.topInter->initEvent();
    scene.botInter->initEvent();
    if (!_battle.state.tutoFlag) scene.topInter->showStageTitle();
    _battle.ship.initItemShip();

    // Times are divided by the speed: at 2 the walk takes 0.75 s instead of 1.5 s.
    const double speed = _battle.state.speedMul;
    BatRaukAni& rauk = *scene.rauk;
    rauk.setVisible(true);
    rauk.setX(ENTRY_X);
    if (DataMgr::getInstance().wearsFullArmour()) {
        rauk.ani(ANI_SLIDE_OUT);
        _steps.tween(rauk, 0.5s / speed, Ease::CubicOut).x(RAUK_OX);
    } else {
        rauk.ani(ANI_WALK);
        _steps.tween(rauk, 1.5s / speed).x(RAUK_OX);
    }
    // The battle opens just before the walk ends, at 1.4 of its 1.5 s, and well after the 0.5 s
    // slide.
    _steps.after(1.4s / speed, [this] { initBattle(); });
}

void StageCycle::initBattle() {
    _battle.state.playStatus = _battle.state.tutoFlag ? PLAY_TUTO : PLAY_BATTLE;
    if (_battle.state.tutoFlag) _battle.tutorial.startWalking();
}

void StageCycle::clearStage() {
    if (_battle.waves.bossFlag()) playSound(SOUND_BOSS_CLEAR);
    _battle.state.playStatus = PLAY_END;
    disarmBars();
    const int stage = DataMgr::getInstance().myNowStage0;
    // Only a change of world needs new monsters. They are prepared now, while the unit is leaving,
    // ahead of makePreMon() in nextStageInit().
    if (const rules::World next = rules::worldOf(stage + 1); next != rules::worldOf(stage))
        AniMgr::getInstance().prepareMon(next);

    BatRaukAni& rauk = _battle.getRauk();
    // Taken from where the unit stands, since a stage can end with it anywhere.
    const double exitX = rauk.x() + EXIT_DISTANCE;
    if (DataMgr::getInstance().wearsFullArmour()) {
        rauk.ani(ANI_SLIDE_IN);
        _steps.tween(rauk, 2.5s, Ease::CubicOut).x(exitX).delay(0.3s);
    } else {
        rauk.ani(ANI_WALK);
        _steps.tween(rauk, 4s / _battle.state.speedMul).x(exitX);
    }
    rauk.stopWeaponSound();
    // The mask fades in over 0.3 s and is full at 1.3 s, so the clearing up at 1.5 s goes unseen.
    // That also cuts short the exit run, which is set to last longer.
    _steps.after(1s, [this] { showStageMask(true); });
    _steps.after(1.5s, [this] { advanceStage(); });
}

void StageCycle::advanceStage() {
    sweepStage();
    DataMgr& data = DataMgr::getInstance();
    // The current stage goes up first, then the record follows if it was passed. From 7 with a
    // record of 7 both become 8; from 3 with a record of 9 they are 4 and 9.
    data.myMaxStage0 = std::max(data.myMaxStage0, ++data.myNowStage0);
    const int quest = QuestMgr::getInstance().chkQuest(rules::QUEST_STORY, data.myMaxStage0);
    if (!sceneOf(quest)) return nextStageInit();

    // The round stops here until endStory() picks it up.
    _awaitingStory = true;
    _battle.music.forgetTrack();
    _battle.getRauk().ani(ANI_DEFAULT);
    _battle.game.getCustomPopup<PopTalk>().init(PopTalk::story(quest), 0, _battle.scene->bgObj->getBgType());
}

void StageCycle::endStory() {
    // The flag is cleared as it is read, so a second call, or a story that no stage waits for,
    // starts nothing.
    if (std::exchange(_awaitingStory, false)) nextStageInit();
}

void StageCycle::dieRauk() {
    _battle.state.playStatus = PLAY_DIE;
    _steps.after(1s, [this] { _battle.scene->gameoverInter->init(); });
    SoundMgr::getInstance().stopMusic();
    _battle.music.forgetTrack();
    playSound(SOUND_GAMEOVER);
}

void StageCycle::restartStage() {
    // Works only after a defeat, and not once the player is on the way out.
    if (_battle.state.playStatus != PLAY_DIE || _battle.state.leaving) return;
    // Also drops the game-over panel if its 1 s has not passed yet.
    _steps.clear();
    disarmBars();
    showStageMask(true);
    SoundMgr::getInstance().stopAll();
    _steps.after(0.5s, [this] { retryStage(); });
}

void StageCycle::retryStage() {
    sweepStage();
    // After a defeat there are still monsters on the field, and they must go back to their pools
    // before the next waves.
    _battle.field.dismissAll();
    _battle.getRauk().updateRaukSta();
    nextStageInit();
}

/// Behind the stage mask: nothing of the old stage stays in view.
void StageCycle::sweepStage() {
    _battle.specials.clearDim();
    _battle.rewards.hideAllCoinBox();
    _battle.ship.hideItemShip();
    BatRaukAni& rauk = _battle.getRauk();
    rauk.stopSlideSound();
    // The tweens go first, or a running exit would move the unit away from its entry point again.
    rauk.killTweens();
    rauk.setX(ENTRY_X);
}

void StageCycle::nextStageInit() {
    BattleScene& scene = *_battle.scene;
    _battle.music.playBgm();
    _battle.field.makePreMon();
    _battle.waves.initMonPattern();
    _battle.state.playStatus = PLAY_START;
    scene.resetCamera();
    scene.topInter->chkTimema();
    scene.topInter->initStageBar();
    scene.rauk->initStage();
    scene.botInter->updateRaukSta();
    _battle.coolTimes.initSkillCool();
    // The mask is gone at 0.8 s, so the unit's entry at 1 s is in full view.
    _steps.after(0.5s, [this] { showStageMask(false); });
    _steps.after(1s, [this] { initStage(); });
    // Comes last, when the stage number and the battle are set for the new stage.
    if (!_battle.state.tutoFlag) SaveMgr::getInstance().saveBattleLocal();
}

void StageCycle::gotoGame() {
    if (!beginLeaving()) return;
    _battle.rewards.hideAllCoinBox();
    if (!_battle.state.tutoFlag) SaveMgr::getInstance().saveBattleLocal();
    _battle.scene->dispatch(NavigationEvent(NavigationEvent::battleToGame));
}

void StageCycle::actTimemachine() {
    // The effect's end takes the player to the lobby.
    if (beginLeaving()) _battle.getRauk().actTimemachine();
}

bool StageCycle::beginLeaving() {
    // The first way out wins: the flag is set as it is read, and a second request gets false.
    // HitRules reads the same flag to ignore late hits.
    if (std::exchange(_battle.state.leaving, true)) return false;
    // Without this a stage step still waiting could start a new stage during the departure.
    _steps.clear();
    _battle.scene->setTouchable(false);
    _battle.scene->pauseInter->hide();
    _battle.scene->gameoverInter->hide();
    return true;
}

void StageCycle::disarmBars() {
    _battle.scene->topInter->destroyEvent();
    _battle.scene->botInter->destroyEvent();
}

void StageCycle::showStageMask(bool shown) {
    // Touch switches at once, while the picture takes 0.3 s to follow.
    _battle.scene->stageMask->setTouchable(shown);
    _steps.tween(*_battle.scene->stageMask, 0.3s).alpha(shown ? 1 : 0);
}

}  // namespace game
