/*
 * Turns touches and frames into the offset of a list. follow tracks which finger holds the list,
 * and step, called once a frame, measures the speed during a drag, then springs back or coasts
 * after it. The caller moves the list itself while the finger is down.
 */
#include "game/util/Fling.h"

#include "game/util/VuxUtil.h"

namespace game {
namespace {

constexpr double TAP_DISTANCE = 5;
/// The share of the way back to its end that the list covers in a frame.
constexpr double SPRING = 0.2;
constexpr double FRICTION = 0.95;

}  // namespace

void Fling::stop() {
    _finger.reset();
    _speed = 0;
}

bool Fling::follow(const Touch& touch, double offset) {
    if (touch.phase == TouchPhase::Began) {
        _finger = touch.id;
        _speed = 0;
        _lastOffset = offset;
    }
    if (_finger != touch.id) return false;
    if (touch.phase == TouchPhase::Ended) _finger.reset();
    return true;
}

double Fling::step(double offset) {
    const double end = std::clamp(offset, _lowest, 0.0);
    if (_finger) {
        // Measured afresh each frame, so a finger held still before lifting leaves no speed to
        // coast on.
        _speed = offset - _lastOffset;
        _lastOffset = offset;
    } else if (offset != end) {
        const double excess = (offset - end) * (1 - SPRING);
        // From 50 past the end the excess goes to 40, then 32; below 1 it snaps to the end, which
        // it would otherwise just approach.
        offset = std::abs(excess) < 1 ? end : end + excess;
    } else {
        const double coasted = offset + _speed;
        offset = std::clamp(coasted, _lowest, 0.0);
        if (offset != coasted) _speed = 0;
    }
    _speed *= FRICTION;
    if (std::abs(_speed) < 1) _speed = 0;
    return offset;
}

bool Fling::isTap(const Touch& touch) {
    return touch.phase == TouchPhase::Ended &&
           VuxUtil::getDistance(touch.start.x, touch.start.y, touch.position.x, touch.position.y) < TAP_DISTANCE;
}

}  // namespace game
