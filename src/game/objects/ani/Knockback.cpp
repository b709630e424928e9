/*
 * Turns a shove and a throw into per-frame steps for the caller to apply.
 */
#include "game/objects/ani/Knockback.h"

#include <cmath>

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr double HARD_PUSH = 40;
constexpr double GRAVITY = 0.8;
constexpr double BOUNCE = -0.1;

}  // namespace

void Knockback::launch() {
    using engine::randomBetween;
    if (_pushDist <= HARD_PUSH)
        _jumpSpeed = randomBetween(-6, -4);
    else
        _jumpSpeed = engine::randomUnit() < 0.3 ? randomBetween(-12, -7) : randomBetween(-7, -4);
}

double Knockback::stepPush() {
    const double step = _pushDist * 0.7;
    _pushDist *= 0.3;
    // A push of 10 gives 7, then 2.1; the 0.9 left is dropped, so pushing() ends.
    if (_pushDist < 1) _pushDist = 0;
    return step;
}

double Knockback::stepJump() {
    if (!_jumpSpeed) return 0;
    _height -= *_jumpSpeed;
    *_jumpSpeed += GRAVITY;
    if (_height < 0) {
        _height = 0;
        *_jumpSpeed *= BOUNCE;
        // Landing at 12 rebounds at -1.2 for a small hop; landing at 8 gives -0.8 and ends it.
        if (std::abs(*_jumpSpeed) < 1) _jumpSpeed.reset();
    }
    return _height;
}

}  // namespace game
