/*
 * Runs the scripted fight as a small state machine that trades control with PopTalk. enterHandler
 * steps the current phase until something has to be explained; handOver then parks it in Waiting
 * and asks the script for its next step. The script's cues come back through storyAct, which picks
 * the phase to resume.
 */
#include "game/screens/battle/BattleTutorial.h"

#include "game/Game.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/battle/BatWeaponObj.h"
#include "game/screens/battle/BattleVisit.h"
#include "game/ui/story/PopTalk.h"

namespace game {

using enum AniMgr::State;

void BattleTutorial::begin() {
    constexpr double WAITING_X = 300;
    BatRaukAni& rauk = _battle.getRauk();
    rauk.ani(ANI_DEFAULT);
    rauk.setVisible(false);
    rauk.setX(WAITING_X);
    _battle.state.playStatus = PlayStatus::PLAY_TUTO;
    _battle.game.getCustomPopup<PopTalk>().init(PopTalk::TALK_TUTO_BATTLE, 0);
}

void BattleTutorial::storyAct(TutoCue cue) {
    // Cues outside the tutorial, or after the way back to the lobby has been taken, are dropped
    // here, so callers need not check.
    if (!_battle.state.tutoFlag || _battle.state.leaving) return;
    switch (cue) {
        case TutoCue::SpawnFirst: _battle.waves.nextMon(); break;
        case TutoCue::Fight: resumeFight(Phase::FirstFight); break;
        case TutoCue::BossAttacks:
        case TutoCue::DashEnded: holdForScript(); break;
        case TutoCue::Dash:
            resumeFight(Phase::FullFight);
            _battle.unit.actRaukDash();
            break;
        case TutoCue::Special:
            resumeFight(Phase::FullFight);
            _battle.specials.readyRaukSkill(Special::Unit);
            break;
        case TutoCue::WavesDone:
            _battle.getRauk().endBattle();
            _battle.getRauk().ani(ANI_DEFAULT);
            handOver();
            break;
    }
}

void BattleTutorial::enterHandler() {
    BatRaukAni& rauk = _battle.getRauk();
    switch (_tutoIdx) {
        case Phase::Opening: _battle.unit.advance(RAUK_MOVE_START); break;
        case Phase::Approach:
            if (rauk.nowAni() == ANI_WALK && !walk()) holdForScript();
            _battle.field.stepMonsters();
            break;
        case Phase::Waiting: break;
        case Phase::FirstFight:
            stepFirstFight();
            rauk.getWeapon().enterHandler(true);
            stepMonsters();
            break;
        case Phase::FullFight:
            _battle.unit.enterHandler();
            stepMonsters();
            rauk.getWeapon().enterHandler(true);
            break;
    }
}

bool BattleTutorial::walk() {
    const bool barred = _battle.hits.chkRaukMove();
    if (barred)
        _battle.getRauk().ani(ANI_DEFAULT);
    else
        _battle.unit.advance(RAUK_MOVE_SPEED);
    return !barred;
}

void BattleTutorial::stepFirstFight() {
    // A walk barred by MB1 does not stop for the script: walk() has put the unit in its default
    // pose, so from the next frame on unit.enterHandler() takes over. Other monsters hold the
    // fight until the script gives a cue.
    if (_battle.getRauk().nowAni() != ANI_WALK)
        _battle.unit.enterHandler();
    else if (!walk() && _battle.field.active().front()->rtype() != rules::WaveMember::MB1)
        holdForScript();
}

void BattleTutorial::stepMonsters() {
    // The next wave is asked for only once the field is empty; nextMon() returning false means
    // that none is left.
    if (!_battle.field.active().empty())
        _battle.field.stepMonsters();
    else if (!_battle.waves.nextMon())
        storyAct(TutoCue::WavesDone);
}

void BattleTutorial::resumeFight(Phase phase) {
    _tutoIdx = phase;
    _battle.tempo.continueAllAni();
    _battle.getRauk().initBattle();
}

void BattleTutorial::holdForScript() {
    _battle.tempo.pauseAllAni();
    handOver();
}

void BattleTutorial::handOver() {
    // Set before nextStep(), so that a cue given from inside that call can choose a phase without
    // being overwritten.
    _tutoIdx = Phase::Waiting;
    if (!_battle.state.leaving) _battle.game.getCustomPopup<PopTalk>().nextStep();
}

}  // namespace game
