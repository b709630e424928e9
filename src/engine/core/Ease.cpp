/*
 * Shapes progress with one "in" curve for each family, from which `applyEase` derives the other
 * forms by mirroring. It finds curve and form by arithmetic on the enum's value, so `Ease` and
 * `CURVES` must keep the same order.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

double bounceIn(double t) {
    struct Arc {
        double end, middle, floor;
    };
    constexpr Arc ARCS[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    // Runs backwards through the arcs: `t` = 0 gives 2.75, in the last arc, where 0.015625 +
    // 0.984375 leaves 0.
    const double time = (1 - t) * 2.75;
    for (const Arc& arc : ARCS)
        if (time <= arc.end) return 1 - (std::pow(time - arc.middle, 2) + arc.floor);
    return 0;
}

/// The "in" curve of each family, in the order of `Ease`.
constexpr double (*CURVES[])(double) = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return std::pow(t, 5); },
    [](double t) { return 1 - std::cos(t * pi / 2); },
    [](double t) { return 1 - std::sqrt(1 - t * t); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    bounceIn,
    [](double t) { return t; },
};

}  // namespace

double applyEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // `BackOut` is 16: 16 / 3 picks curve 5, and the remainder 1 its mirrored form.
    const auto in = CURVES[static_cast<int>(ease) / 3];
    switch (static_cast<int>(ease) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
