/*
 * Names the game's sound clips as compile-time constants, so that a mistyped clip fails to compile
 * instead of failing at play time. Each constant wraps the text that identifies its clip, and that
 * text is what reaches the mixer. One array singles out the clips that count as music, and
 * SoundMgr checks against it before it starts a track. Everything here is inline and constexpr, so
 * any number of sources can include it without duplicate definitions.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

/// An embedded piece of music or sound effect; docs/sound.md says how they are made.
struct SoundClip {
    // Only a view, which owns no characters: the text must outlive every copy of the clip. String
    // literals do, as they last for the whole run, so copies such as those in SoundMgr's track
    // list stay valid.
    std::string_view entry;

    // Implicit on purpose of use: a clip can go straight to whatever takes a string view, without
    // copying the text.
    constexpr operator std::string_view() const { return entry; }
    // Compares the characters, not their address. A clip built elsewhere as SoundClip{"BGM_BASE"}
    // equals BGM_BASE, and this is what the search through MUSIC_TRACKS relies on.
    bool operator==(const SoundClip&) const = default;
};

// Music
inline constexpr SoundClip BGM_INTRO{"BGM_INTRO"};
// The constant's name and its text are separate: renaming the constant changes nothing at run
// time, while editing the text asks for another clip.
inline constexpr SoundClip BGM_BASE{"BGM_BASE"};
inline constexpr SoundClip BGM_BOSS{"BGM_BOSS"};
inline constexpr SoundClip BGM_BATTLE0{"BGM_BATTLE0"};
inline constexpr SoundClip BGM_BATTLE1{"BGM_BATTLE1"};
inline constexpr SoundClip BGM_BATTLE2{"BGM_BATTLE2"};
inline constexpr SoundClip BGM_BATTLE3{"BGM_BATTLE3"};
inline constexpr SoundClip BGM_STORY{"BGM_STORY"};
inline constexpr SoundClip BGM_RURERED{"BGM_RURERED"};
// The gate for SoundMgr::playMusic, which silently ignores any clip not listed here. A new track
// therefore needs its constant above and an entry in this list. The size, now nine, is deduced
// from the entries, and their order has no effect on the search.
inline constexpr std::array MUSIC_TRACKS{BGM_INTRO,   BGM_BASE,    BGM_BOSS,  BGM_BATTLE0, BGM_BATTLE1,
                                         BGM_BATTLE2, BGM_BATTLE3, BGM_STORY, BGM_RURERED};

// The opening movie's score, before and after its moment of silence
inline constexpr SoundClip MOVIE_OPENING_0{"MOVIE_OPENING_0"};
// Neither half of the score is in MUSIC_TRACKS, so playMusic ignores both and SoundMgr doesn't
// bring them back after a pause.
inline constexpr SoundClip MOVIE_OPENING_1{"MOVIE_OPENING_1"};

// Interface
inline constexpr SoundClip SOUND_BASE_BACK{"SOUND_BASE_BACK"};
inline constexpr SoundClip SOUND_BASE_IN{"SOUND_BASE_IN"};
inline constexpr SoundClip SOUND_CANCEL{"SOUND_CANCEL"};
inline constexpr SoundClip SOUND_CHAR_SELECTED{"SOUND_CHAR_SELECTED"};
// SoundMgr offers this one and SOUND_WARN again as C_CLICK and C_WARN; those are the same clips,
// not further ones.
inline constexpr SoundClip SOUND_CLICK{"SOUND_CLICK"};
inline constexpr SoundClip SOUND_CLICK_S{"SOUND_CLICK_S"};
inline constexpr SoundClip SOUND_EQP_INTER{"SOUND_EQP_INTER"};
inline constexpr SoundClip SOUND_EQP_REMOVE{"SOUND_EQP_REMOVE"};
inline constexpr SoundClip SOUND_INTERLOAD{"SOUND_INTERLOAD"};
inline constexpr SoundClip SOUND_MOUNT1{"SOUND_MOUNT1"};
inline constexpr SoundClip SOUND_POP_CLOSE{"SOUND_POP_CLOSE"};
inline constexpr SoundClip SOUND_POP_OPEN{"SOUND_POP_OPEN"};
inline constexpr SoundClip SOUND_SHOP_INTER{"SOUND_SHOP_INTER"};
inline constexpr SoundClip SOUND_SLIDE{"SOUND_SLIDE"};
inline constexpr SoundClip SOUND_START{"SOUND_START"};
inline constexpr SoundClip SOUND_UP_EQP_CLICK{"SOUND_UP_EQP_CLICK"};
inline constexpr SoundClip SOUND_UP_EQP_ING{"SOUND_UP_EQP_ING"};
inline constexpr SoundClip SOUND_WARN{"SOUND_WARN"};

// Rewards and fanfares
inline constexpr SoundClip SOUND_BOSS_CLEAR{"SOUND_BOSS_CLEAR"};
// Fanfares are effects here, however musical: they follow the effects switch when played through
// playSound, and playMusic turns them away.
inline constexpr SoundClip SOUND_BOSS_WARN{"SOUND_BOSS_WARN"};
inline constexpr SoundClip SOUND_BOX_GET{"SOUND_BOX_GET"};
inline constexpr SoundClip SOUND_BOX_SHAKE{"SOUND_BOX_SHAKE"};
inline constexpr SoundClip SOUND_BOX_SHIP{"SOUND_BOX_SHIP"};
inline constexpr SoundClip SOUND_BUY0{"SOUND_BUY0"};
inline constexpr SoundClip SOUND_BUY1{"SOUND_BUY1"};
inline constexpr SoundClip SOUND_BUY2{"SOUND_BUY2"};
inline constexpr SoundClip SOUND_DEV_UPG{"SOUND_DEV_UPG"};
inline constexpr SoundClip SOUND_DRAW{"SOUND_DRAW"};
inline constexpr SoundClip SOUND_GAMEOVER{"SOUND_GAMEOVER"};
inline constexpr SoundClip SOUND_LEVELUP{"SOUND_LEVELUP"};
inline constexpr SoundClip SOUND_MEAT{"SOUND_MEAT"};
inline constexpr SoundClip SOUND_POWERUP{"SOUND_POWERUP"};
inline constexpr SoundClip SOUND_SELL{"SOUND_SELL"};
inline constexpr SoundClip SOUND_SPEEDUP{"SOUND_SPEEDUP"};
inline constexpr SoundClip SOUND_UPG{"SOUND_UPG"};
inline constexpr SoundClip SOUND_UPG_END{"SOUND_UPG_END"};

// Pelagorn
inline constexpr SoundClip SOUND_D_ATT_0{"SOUND_D_ATT_0"};
inline constexpr SoundClip SOUND_D_ATT_1{"SOUND_D_ATT_1"};
// The numbers jump from 1 to 3, so a name put together by counting from 0 would ask for a clip
// that isn't declared here.
inline constexpr SoundClip SOUND_D_ATT_3{"SOUND_D_ATT_3"};
inline constexpr SoundClip SOUND_D_CHARGE{"SOUND_D_CHARGE"};
inline constexpr SoundClip SOUND_D_DASH{"SOUND_D_DASH"};
inline constexpr SoundClip SOUND_D_DEF_DASH{"SOUND_D_DEF_DASH"};
inline constexpr SoundClip SOUND_D_HIT{"SOUND_D_HIT"};
inline constexpr SoundClip SOUND_D_SLIDEOUT0{"SOUND_D_SLIDEOUT0"};
inline constexpr SoundClip SOUND_D_SLIDEOUT1{"SOUND_D_SLIDEOUT1"};
inline constexpr SoundClip SOUND_D_S_ATT{"SOUND_D_S_ATT"};
inline constexpr SoundClip SOUND_ICE0{"SOUND_ICE0"};
inline constexpr SoundClip SOUND_ICE1{"SOUND_ICE1"};
inline constexpr SoundClip SOUND_METEO{"SOUND_METEO"};
inline constexpr SoundClip SOUND_RAUK_CRY0{"SOUND_RAUK_CRY0"};
inline constexpr SoundClip SOUND_RAUK_CRY1{"SOUND_RAUK_CRY1"};
inline constexpr SoundClip SOUND_RAUK_WALK0{"SOUND_RAUK_WALK0"};
// The spelling is the same in the name and in the text. Correcting the text alone would ask for a
// different entry.
inline constexpr SoundClip SOUND_SPUER_SKILL_0{"SOUND_SPUER_SKILL_0"};
inline constexpr SoundClip SOUND_SUPER_ON{"SOUND_SUPER_ON"};
inline constexpr SoundClip SOUND_WATER_DROP{"SOUND_WATER_DROP"};
inline constexpr SoundClip SOUND_WAVE_0{"SOUND_WAVE_0"};

// Sub-weapons
inline constexpr SoundClip SOUND_GUN{"SOUND_GUN"};
inline constexpr SoundClip SOUND_GUN_HIT{"SOUND_GUN_HIT"};
inline constexpr SoundClip SOUND_GUN_S{"SOUND_GUN_S"};
inline constexpr SoundClip SOUND_LASER{"SOUND_LASER"};
inline constexpr SoundClip SOUND_LASER_HIT{"SOUND_LASER_HIT"};
inline constexpr SoundClip SOUND_LASER_READY{"SOUND_LASER_READY"};
inline constexpr SoundClip SOUND_LASER_S{"SOUND_LASER_S"};
inline constexpr SoundClip SOUND_MISS_0{"SOUND_MISS_0"};
inline constexpr SoundClip SOUND_MISS_1{"SOUND_MISS_1"};
inline constexpr SoundClip SOUND_MISS_S_0{"SOUND_MISS_S_0"};
inline constexpr SoundClip SOUND_MISS_S_1{"SOUND_MISS_S_1"};

// Monsters
inline constexpr SoundClip SOUND_M_ATT_0{"SOUND_M_ATT_0"};
inline constexpr SoundClip SOUND_M_ATT_1{"SOUND_M_ATT_1"};
inline constexpr SoundClip SOUND_M_ATT_2{"SOUND_M_ATT_2"};
inline constexpr SoundClip SOUND_M_ATT_3{"SOUND_M_ATT_3"};
// The attack sounds run from 0 to 4 without a gap, whereas the shots below stop at 3 and the
// deaths at 1, so an index has to keep to the range of its own group.
inline constexpr SoundClip SOUND_M_ATT_4{"SOUND_M_ATT_4"};
inline constexpr SoundClip SOUND_M_DIE_0{"SOUND_M_DIE_0"};
inline constexpr SoundClip SOUND_M_DIE_1{"SOUND_M_DIE_1"};
inline constexpr SoundClip SOUND_R_SHOT_0{"SOUND_R_SHOT_0"};
inline constexpr SoundClip SOUND_R_SHOT_1{"SOUND_R_SHOT_1"};
inline constexpr SoundClip SOUND_R_SHOT_2{"SOUND_R_SHOT_2"};
inline constexpr SoundClip SOUND_R_SHOT_3{"SOUND_R_SHOT_3"};

// Bosses
inline constexpr SoundClip SOUND_B_ATT_0{"SOUND_B_ATT_0"};
inline constexpr SoundClip SOUND_B_ATT_1{"SOUND_B_ATT_1"};
inline constexpr SoundClip SOUND_B_BASIL{"SOUND_B_BASIL"};
inline constexpr SoundClip SOUND_B_COW{"SOUND_B_COW"};
inline constexpr SoundClip SOUND_B_DEMON{"SOUND_B_DEMON"};
inline constexpr SoundClip SOUND_B_FROG{"SOUND_B_FROG"};
inline constexpr SoundClip SOUND_B_GOLEM{"SOUND_B_GOLEM"};
inline constexpr SoundClip SOUND_B_KANGAROO{"SOUND_B_KANGAROO"};
inline constexpr SoundClip SOUND_B_KENTA{"SOUND_B_KENTA"};
inline constexpr SoundClip SOUND_B_MANTIS{"SOUND_B_MANTIS"};
inline constexpr SoundClip SOUND_B_MECHA{"SOUND_B_MECHA"};
inline constexpr SoundClip SOUND_B_SHOT_0{"SOUND_B_SHOT_0"};
inline constexpr SoundClip SOUND_B_SHOT_1{"SOUND_B_SHOT_1"};
// Here too 2 is left out, and the shots are 0, 1 and 3.
inline constexpr SoundClip SOUND_B_SHOT_3{"SOUND_B_SHOT_3"};
inline constexpr SoundClip SOUND_B_TREE{"SOUND_B_TREE"};

}  // namespace game
