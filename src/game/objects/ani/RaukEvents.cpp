/*
 * Translates the names of animation events into sounds and calls on the battle, using two constant
 * tables. The small templates turn a battle method and its fixed arguments into a plain function
 * pointer, so that every row of the action table has the same type. An event first plays its
 * sounds and then runs its actions, and it may appear in either table or in both.
 */
#include "game/objects/ani/RaukEvents.h"

#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/objects/battle/WeaEffSp.h"

namespace game {
namespace {

using enum Shake;

/// An event's effect on the battle.
using Action = void (*)(BattleHost&);

// For example, call with BattleHost::shake and SHAKE_RD yields a function that takes only the
// battle and runs battle.shake(SHAKE_RD).
template <auto OPERATION, auto... ARGUMENTS>
void call(BattleHost& battle) {
    (battle.*OPERATION)(ARGUMENTS...);
}

template <RaukEffect EFFECT>
void spark(BattleHost& battle) {
    battle.getRauk().raukEffAni(EFFECT);
}

// The offset is added to the unit's x at the moment of the event: with the unit at 200, wave<300>
// passes 500.
template <int AHEAD>
void wave(BattleHost& battle) {
    battle.getWeaEffSp().actRaukExSkill(battle.getRauk().x() + AHEAD);
}

template <DashHit HIT>
constexpr Action DASH_HIT = call<&BattleHost::chkRaukDashAttack, HIT>;
template <Shake KIND>
constexpr Action SHAKE = call<&BattleHost::shake, KIND>;
// Takes no argument, so the battle is not told which blow of a skill has landed; dash blows, in
// contrast, carry their DashHit.
constexpr Action SKILL_HIT = call<&BattleHost::chkRaukSkillAttack>;

constexpr std::pair<std::string_view, Action> ACTIONS[] = {
    {"hit_1/1", call<&BattleHost::chkRaukAttack>},
    {"shot_1/1", call<&BattleHost::chkRaukRangeAttack>},
    {"hit_1/4", SKILL_HIT},
    {"hit_2/4", SKILL_HIT},
    {"hit_3/4", SKILL_HIT},
    {"hit_4/4", SKILL_HIT},
    {"super_hit_1/3", SKILL_HIT},
    {"super_hit_2/3", SKILL_HIT},
    {"super_hit_3/3", SKILL_HIT},
    {"super_hit_act", SKILL_HIT},
    {"charge_att_1/1", SKILL_HIT},
    {"hit_1/3", DASH_HIT<DashHit::Shove>},
    {"hit_2/3", DASH_HIT<DashHit::Shove>},
    {"hit_3/3", DASH_HIT<DashHit::Finish>},
    {"hit_dash_1", DASH_HIT<DashHit::SilentShove>},
    {"hit_dash_2", DASH_HIT<DashHit::FullBlow>},
    {"dash_start", call<&BattleHost::controlRaukDash, true>},
    {"dash_end", call<&BattleHost::controlRaukDash, false>},
    {"vibration_01", SHAKE<SHAKE_RD>},
    {"vibration_02", SHAKE<SHAKE_SUPER>},
    {"vibration_04", SHAKE<SHAKE_WALK>},
    {"vibration_05", SHAKE<SHAKE_DT>},
    {"effect_hit_01", spark<RaukEffect::Att01>},
    {"effect_hit_02", spark<RaukEffect::Att02>},
    {"rauk_ex_skill", wave<300>},
    {"super_start", wave<180>},
};

// A name may be listed more than once to layer clips: "super_hit_2/3" plays both ice sounds
// together.
constexpr std::pair<std::string_view, SoundClip> SOUNDS[] = {
    {"super_hit_2/3", SOUND_ICE0},      {"super_hit_2/3", SOUND_ICE1},      {"super_hit_3/3", SOUND_ICE0},
    {"super_hit_3/3", SOUND_ICE1},      {"super_sound", SOUND_ICE0},        {"super_sound", SOUND_ICE1},
    {"vibration_04", SOUND_RAUK_WALK0}, {"sound_break", SOUND_D_SLIDEOUT1}, {"sound_att1", SOUND_D_ATT_0},
    {"sound_att2", SOUND_D_ATT_1},      {"sound_att3", SOUND_D_ATT_3},      {"sound_water", SOUND_WATER_DROP},
};

}  // namespace

void actOnRaukEvent(std::string_view name, BattleHost& battle) {
    // The loop runs on after a match, because later rows may hold the same name. Stopping early
    // would drop the second clip.
    for (const auto& [event, sound] : SOUNDS)
        if (event == name) playSound(sound);
    for (const auto& [event, action] : ACTIONS)
        if (event == name) action(battle);
}

}  // namespace game
