/*
 * Keeps one random battle track going across stages through a single flag: playBgm draws a track
 * only while the flag is down, and playBossBgm acts only while it is up and lowers it.
 */
#include "game/screens/battle/BattleMusic.h"

#include <utility>

#include "engine/core/Random.h"
#include "game/manager/SoundMgr.h"

namespace game {
namespace {

constexpr std::array TRACKS{BGM_BATTLE0, BGM_BATTLE1, BGM_BATTLE2, BGM_BATTLE3};

void switchTo(SoundClip track) {
    SoundMgr::getInstance().stopMusic();
    SoundMgr::getInstance().playMusic(track);
}

}  // namespace

void BattleMusic::playBgm() {
    if (!std::exchange(_trackRuns, true)) switchTo(TRACKS.at(engine::randomInt(TRACKS.size())));
}

void BattleMusic::playBossBgm() {
    if (std::exchange(_trackRuns, false)) switchTo(BGM_BOSS);
}

}  // namespace game
