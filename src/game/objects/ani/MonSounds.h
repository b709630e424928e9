#pragma once

#include "game/manager/Sounds.h"
#include "rules/MonsterKinds.h"

// The voices of the monsters. Some are drawn at random.

namespace game {

/// A boss begins its special attack.
SoundClip roarOf(int bossKind);
/// A melee monster strikes.
SoundClip biteOf(int monsterKind);
SoundClip shotSoundOf(rules::Role role, int kind);
SoundClip deathCry();

}  // namespace game
