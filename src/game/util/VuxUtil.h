#pragma once

#include <cmath>

#include "engine/core/Random.h"
#include "rules/Roll.h"

namespace game {

/// Two small functions that many screens share.
struct VuxUtil {
    /// Mixes any indexable list in place, with the run's randomness.
    template <class List>
    static void shuffle(List& list) {
        rules::shuffle(list, engine::randomUnit);
    }

    static double getDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }
};

}  // namespace game
