#pragma once

#include "engine/core/Geometry.h"
#include "game/Main.h"

// Screens are laid out for the narrow stage without a banner. These fit that layout to the stage at hand.

namespace game {

/// For what keeps its distance from the middle.
inline engine::Point centred(engine::Point position) {
    return {position.x + Main::WIDTH_FIX, position.y};
}
inline engine::Rect centred(engine::Rect box) {
    box.x += Main::WIDTH_FIX;
    return box;
}

/// For what keeps its distance from the right edge.
inline engine::Point rightAligned(engine::Point position) {
    return {position.x + 2 * Main::WIDTH_FIX, position.y};
}

inline bool hasBannerStrip() {
    return Main::adMaskY != 0;
}

/// How far what stands at the bottom moves up to clear the banner strip.
struct BannerLift {
    /// The equipment screen's stat panels.
    double panels;
    /// The bars of buttons, there and in battle.
    double bar;
};

inline BannerLift bannerLift() {
    if (!hasBannerStrip()) return {0, 0};
    return Main::adMaskY == Main::LOW_STRIP ? BannerLift{41, 40} : BannerLift{61, 60};
}

}  // namespace game
