/*
 * Holds a stage's list of waves and releases them in order, moving the stage bar with each. Waves
 * must be dealt by initMonPattern before nextMon can spawn any.
 */
#include "game/screens/battle/WaveSpawner.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/StageMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/battle/BattleMusic.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/screens/battle/MonsterField.h"
#include "game/ui/battle/BatTopInter.h"
#include "game/ui/battle/WarningObj.h"

namespace game {

void WaveSpawner::initMonPattern() {
    if (_state.tutoFlag)
        _waves = {{rules::WaveMember::M1}, {rules::WaveMember::MB1}};
    else
        _waves = StageMgr::getInstance().getStageMonPattern(rules::placeOf(DataMgr::getInstance().myNowStage0));
    // Restarting the count lets a retried stage begin from its first wave.
    _spawned = 0;
    _bossFlag = false;
}

bool WaveSpawner::nextMon() {
    if (_spawned == _waves.size()) return false;
    const rules::Wave& wave = _waves[_spawned++];
    for (rules::WaveMember member : wave) _field.makeMon(member);
    // The count already includes this wave: the second of five sets the bar to 0.4, the last to 1.
    _scene.topInter->setStageBar(static_cast<double>(_spawned) / static_cast<double>(_waves.size()), true);

    // Recomputed per wave, so an ordinary wave after a boss clears the flag.
    _bossFlag = std::ranges::any_of(wave, rules::isBoss, rules::roleOf);
    if (_bossFlag) {
        _scene.warningObj->init();
        _music.playBossBgm();
        SoundMgr::getInstance().playSound(SOUND_BOSS_WARN, 2);
    }
    return true;
}

}  // namespace game
