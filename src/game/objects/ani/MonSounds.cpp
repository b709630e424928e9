/*
 * Chooses which sound clip a monster makes when it roars, bites, shoots or dies. Roars and shots
 * follow from the kind alone, while bites and death cries are drawn at random on each call.
 * Nothing is played or remembered here; the caller gets the clip.
 */
#include "game/objects/ani/MonSounds.h"

#include "engine/core/Random.h"

namespace game {

using enum rules::BossKind;
using enum rules::MonsterKind;

SoundClip roarOf(int bossKind) {
    switch (bossKind) {
        case BOSS_KANGAROO: return SOUND_B_KANGAROO;
        case BOSS_MANTIS: return SOUND_B_MANTIS;
        case BOSS_LUCANIDAE:
        case BOSS_COW:
        case BOSS_TIGER:
        case BOSS_SHARK: return SOUND_B_COW;
        case BOSS_SCOLPION:
        case BOSS_TREE:
        case BOSS_ANUBIS: return SOUND_B_TREE;
        case BOSS_MECHASPIDER: return SOUND_B_MECHA;
        case BOSS_BASILISK: return SOUND_B_BASIL;
        case BOSS_GOLEM: return SOUND_B_GOLEM;
        case BOSS_KENTAUROS: return SOUND_B_KENTA;
        case BOSS_DEVIL: return SOUND_B_DEMON;
        // Any kind without a case above ends up here, so a new boss has a voice even before it
        // gets its own row.
        default: return SOUND_B_FROG;
    }
}

SoundClip biteOf(int monsterKind) {
    if (monsterKind == MON_MUMMY) return engine::randomInt(2) ? SOUND_M_ATT_4 : SOUND_M_ATT_3;
    // Three bites in ten take this clip; the other two share the remaining 0.7.
    if (engine::randomUnit() < 0.3) return SOUND_M_ATT_0;
    return engine::randomInt(2) ? SOUND_M_ATT_2 : SOUND_M_ATT_1;
}

SoundClip shotSoundOf(rules::Role role, int kind) {
    // The role must be checked first, because it decides whether the number is compared with boss
    // kinds or with monster kinds.
    if (role != rules::Role::R) {
        if (kind == BOSS_BASILISK) return SOUND_B_SHOT_1;
        return kind == BOSS_MECHASPIDER ? SOUND_B_SHOT_3 : SOUND_B_SHOT_0;
    }
    switch (kind) {
        case MON_FIRE: return SOUND_R_SHOT_1;
        case MON_SLUG: return SOUND_R_SHOT_2;
        case MON_CIRCLE: return SOUND_R_SHOT_3;
        default: return SOUND_R_SHOT_0;
    }
}

SoundClip deathCry() {
    return engine::randomInt(2) ? SOUND_M_DIE_1 : SOUND_M_DIE_0;
}

}  // namespace game
