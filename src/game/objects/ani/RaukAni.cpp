/*
 * Plays the lobby unit's animations and passes equipment on to the skeleton or the weapon pod.
 * Callers choose a state through ani, which starts the animation and usually records the state;
 * events coming back from the skeleton then trigger sounds, the onStageIn signal and the return to
 * idle. The clock and both connections belong to _alive, so init brings the unit to life and
 * destroy silences it.
 */
#include "game/objects/ani/RaukAni.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/WeaponObj.h"
#include "game/objects/ani/Armour.h"

namespace game {
namespace {

using enum AniMgr::State;

constexpr std::string_view ENTRANCE_POSE = "rauk_idle_03";

}  // namespace

RaukAni::RaukAni(AniMgr::Skeleton skeleton) : _skeleton(std::move(skeleton)) {
    _skeleton->setScale(InGameConst::BASE_RAUK_SCALE);
    _skeleton->setCrossFade(0.1s);
    addChild(_skeleton);
    _weapon = add<WeaponObj>();
}

void RaukAni::init() {
    // Drops the connections of an earlier init; without this, a second init would have each event
    // handled twice.
    _alive.clear();
    _alive.animate(*_skeleton);
    ani(ANI_DEFAULT);
    _skeleton->onEvent.connect(_alive, [this](const std::string& name) { onAnimationEvent(name); });
    _skeleton->onComplete.connect(_alive, [this](const std::string& animation) {
        // Only the entrance pose leads back to idle by itself. After the slide-in the caller has
        // to choose the next state.
        if (animation == ENTRANCE_POSE) ani(ANI_DEFAULT);
    });
    changeMyEqpAll();
    _weapon->init();
}

void RaukAni::destroy() {
    _alive.clear();
    _weapon->destroy();
}

void RaukAni::ani(AniMgr::State state) {
    switch (state) {
        case ANI_DEFAULT: play("rauk_idle_01", true); break;
        case ANI_WALK:
            // Repeated walk requests are ignored, so a caller may ask on every frame without
            // restarting the stride.
            if (_nowAni != ANI_WALK) play("rauk_walk_01", true);
            break;
        case ANI_SLIDE_IN:
            play("rauk_walk_02_1", false);
            playSound(SOUND_D_SLIDEOUT0);
            playSound(SOUND_D_SLIDEOUT1);
            break;
        case ANI_ACT:
            // A passing pose, not a state.
            play(ENTRANCE_POSE, false);
            // Returning here keeps _nowAni at the state from before the pose.
            return;
        default: return;
    }
    _nowAni = state;
}

void RaukAni::play(std::string_view animation, bool loop) {
    // Each animation starts with the eyelid hidden, whatever the last one left behind; a skeleton
    // without that slot is accepted.
    if (auto* eyelid = _skeleton->findSlot("closed_eye")) eyelid->setAlpha(0);
    _skeleton->setAnimation(animation, loop);
}

void RaukAni::onAnimationEvent(std::string_view name) {
    if (name == "stage_in") {
        onStageIn.emit();
        playSound(randomUnit() < 0.5 ? SOUND_RAUK_CRY0 : SOUND_RAUK_CRY1);
    } else if (name == "vibration_04" && _nowAni == ANI_WALK) {
        playSound(SOUND_RAUK_WALK0);
    }
}

void RaukAni::changeMyEqp(rules::Part part, const EqpPtr& item) {
    if (rules::inventoryOf(part) == rules::SLOT_WEA)
        _weapon->changeMyWeapon(part, item);
    else
        dressArmour(*_skeleton, part, item);
}

void RaukAni::changeMyEqpAll() {
    for (rules::Part part : rules::PARTS) changeMyEqp(part, DataMgr::getInstance().getEquipped(part));
}

}  // namespace game
