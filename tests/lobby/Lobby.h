/*
 * Short helpers for the lobby tests: they reach the lobby screen of a simulated player and read
 * its current view, the sounds started and the frame of a clip.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "game/gameManager/EqpMgr.h"
#include "game/manager/Sounds.h"
#include "game/screens/InGame.h"
#include "support/GameState.h"
#include "support/Inventory.h"
#include "support/Player.h"

namespace test {

inline game::InGame& lobbyOf(const Player& player) {
    return player.game().getScreen<game::InGame>();
}

inline game::LobbyInterface interfaceOf(const Player& player) {
    return lobbyOf(player).getNowInter();
}

inline int timesHeard(game::SoundClip clip) {
    return engine::Mixer::getInstance().timesStarted(clip);
}

/// The frame of a showing clip, or -1.
inline int frameOf(const Player& player, std::string_view clip) {
    // A cast of a null pointer gives null, so a name that is not found and an object that is no
    // clip both end as -1.
    const auto* found = dynamic_cast<game::MovieClip*>(player.find(clip));
    return found ? found->currentFrame() : -1;
}

}  // namespace test
