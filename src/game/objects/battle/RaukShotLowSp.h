#pragma once

#include "game/Prelude.h"
#include "game/custom/InGameConst.h"

namespace game {

/// The layer for the unit's own ranged shots. A unit that fights up close carries none, so there is nothing to fire,
/// step or pause.
class RaukShotLowSp : public Sprite {
public:
    static_assert(InGameConst::RAUK_TYPE != RaukType::RAUK_TYPE_SHOT, "a unit that shoots needs bullets here");

    void fire(Point /*from*/) {}
};

}  // namespace game
