/*
 * Shows a light whose frame depends on the grade and whose size swings on a sine wave until it is
 * hidden.
 */
#include "game/screens/lobby/DrawBgLight.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

/// By grade, D to S.
constexpr std::array FRAMES{0, 0, 1, 1, 2};
// The scale moves between 2.8 and 3.2.
constexpr double SCALE = 3, SWELL = 0.2;
constexpr double RADIANS_PER_FRAME = 0.06;

}  // namespace

DrawBgLight::DrawBgLight() : _light(addClip(*this, Assets::getGame(), "lightB")) {
    _light->alignPivot();
    _light->setScale(SCALE);
    _light->setBlendMode(BlendMode::Add);
    setTouchable(false);
    setVisible(false);
}

void DrawBgLight::init(rules::Grade grade) {
    _light->setFrame(FRAMES[rules::indexOf(grade)]);
    // Drops an earlier pulse, so that two callbacks never set the scale in turn when init is
    // called twice.
    _pulse.clear();
    _pulse.everyFrame([this, angle = 0.0]() mutable {
        angle += RADIANS_PER_FRAME;
        _light->setScale(SCALE + SWELL * std::sin(angle));
    });
    setVisible(true);
}

void DrawBgLight::hide() {
    _pulse.clear();
    setVisible(false);
}

}  // namespace game
