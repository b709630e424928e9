/*
 * Puts a pilot's skeleton on the screen and plays the animations named after its prefix; it stands
 * still until init() puts it on the clock.
 */
#include "game/objects/ani/CharAni.h"

namespace game {

CharAni::CharAni(AniMgr::Skeleton skeleton, Pilot pilot)
    : _skeleton(std::move(skeleton)), _prefix(pilot == Pilot::CHAR_BOY ? "boy" : "girl") {
    setName(_prefix);
    addChild(_skeleton);
}

void CharAni::init() {
    _scope.animate(*_skeleton);
    ani(AniMgr::ANI_DEFAULT);
}

// Other states leave the running animation alone.
void CharAni::ani(AniMgr::State state) {
    if (state == AniMgr::ANI_DEFAULT) _skeleton->setAnimation(fmt::format("{}_idol_01", _prefix), true);
    if (state == AniMgr::ANI_SELECT) _skeleton->setAnimation(fmt::format("{}_select_01", _prefix), false);
}

void CharAni::active(bool chosen) {
    const double light = chosen ? 1 : 0.5;
    setTint({light, light, light});
}

}  // namespace game
