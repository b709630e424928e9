#pragma once

#include "game/Main.h"

namespace game {

/// How far the bottom rows of the equipment screen move up to clear the banner strip.
struct BannerLift {
    double panels;
    double bar;
};

inline BannerLift bannerLift() {
    constexpr int LOW_STRIP = 44;
    if (Main::adMaskY == 0) return {0, 0};
    return Main::adMaskY == LOW_STRIP ? BannerLift{41, 40} : BannerLift{61, 60};
}

}  // namespace game
