/*
 * Turns an arrow by a fixed step each frame while it is switched on, and keeps an optional veil's
 * visibility in step.
 */
#include "game/ui/BusySpinner.h"

#include "game/Assets.h"
#include "game/Main.h"

namespace game {
namespace {

constexpr double TURN_PER_FRAME = 0.05;

}  // namespace

BusySpinner::BusySpinner() : Image(Assets::getPopupCommon().get("loadingArrow0000")) {
    setPivot(width() / 2, height() / 2 - 0.5);
    setPosition(Main::STAGE_CENTER_X, Main::STAGE_HEIGHT / 2);
    setTurning(false);
}

void BusySpinner::setVeil(std::shared_ptr<DisplayObject> veil) {
    _veil = std::move(veil);
    _veil->setVisible(visible());
}

void BusySpinner::setTurning(bool turning) {
    setVisible(turning);
    if (_veil) _veil->setVisible(turning);
    // Without this, switching on twice would leave two callbacks running and double the speed.
    _scope.clear();
    if (turning) _scope.everyFrame([this] { setRotation(rotation() + TURN_PER_FRAME); });
}

}  // namespace game
