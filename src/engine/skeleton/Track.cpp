/*
 * Computes a track's value by blending between the two keys around a frame, shaped by the ease of
 * the later key.
 */
#include "engine/skeleton/Track.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double OVERSHOOT = 1.70158;

double eased(KeyEase ease, double t) {
    const double rest = 1 - t;
    switch (ease) {
        case KeyEase::Smooth: return t * t * (3 - 2 * t);
        case KeyEase::Linear: return t;
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - rest * rest;
        // Runs past the target and comes back: halfway, at t = 0.5, it is already at about 1.088.
        case KeyEase::Back: return 1 - rest * rest * ((OVERSHOOT + 1) * rest - OVERSHOOT);
        case KeyEase::Step: break;
    }
    // A step holds the previous value until its own frame is reached.
    return 0;
}

}  // namespace

double Track::valueAt(double frame) const {
    // A key exactly on `frame` counts as passed, so the divisor below is above zero. Linear keys
    // (0, 10) and (10, 30) give 20 at frame 5.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
}

}  // namespace engine
