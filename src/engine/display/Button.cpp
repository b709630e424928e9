#include "engine/display/Button.h"

namespace engine {
namespace {

/// How far a finger may stray before the press is dropped.
constexpr double SLACK = 50;
constexpr double PRESSED_SCALE = 0.9;
constexpr double DISABLED_ALPHA = 0.5;

}  // namespace

Button::Button(const Region& up, std::optional<Region> down) : _face(add<Image>(up)) {
    setFaces(up, std::move(down));
    onTouch.connect(_scope, [this](const Touch& touch) { follow(touch); });
}

void Button::setFaces(const Region& up, std::optional<Region> down) {
    _up = up;
    _down = std::move(down);
    showFace();
}

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) _finger.reset();
    showFace();
}

void Button::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began && _enabled) _finger = touch.id;
    if (_finger != touch.id) return;
    const bool near = boundsIn(nullptr).inflated(SLACK).contains(touch.position);
    const bool lifted = touch.phase == TouchPhase::Ended;
    if (lifted || !near) _finger.reset();
    showFace();
    // A button that was hidden or veiled while held, say by a second finger's request, must not fire.
    if (lifted && near && (reachableAt(touch.position) || reachableAt(touch.start))) onTrigger.emit();
}

void Button::showFace() {
    _face->setRegion(_finger && _down ? *_down : _up);
    _face->alignPivot();
    _face->setPosition(_face->pivot());
    _face->setScale(_finger && !_down ? PRESSED_SCALE : 1);
    _face->setAlpha(_enabled ? 1 : DISABLED_ALPHA);
}

}  // namespace engine
