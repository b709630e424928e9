/*
 * The mask is a stage-sized quad whose fades and tap handler share one scope, so `cover` and
 * `hide` drop a running fade and a waiting tap together.
 */
#include "game/screens/lobby/LightMask.h"

#include "game/Main.h"

namespace game {

LightMask::LightMask() : Quad(Main::STAGE_WIDTH, Main::STAGE_HEIGHT) {
    setName("lightMask");
    setVisible(false);
}

void LightMask::cover(Color color) {
    _scope.clear();
    setTint(color);
    setAlpha(1);
    setVisible(true);
}

void LightMask::fadeIn(Color color, Seconds time) {
    cover(color);
    // `cover` has just made the mask opaque, so the fade needs alpha reset.
    setAlpha(0);
    _scope.tween(*this, time).alpha(1);
}

void LightMask::fadeOut(Seconds time, Ease ease) {
    _scope.tween(*this, time, ease).alpha(0);
}

void LightMask::awaitTap(std::function<void()> call) {
    onPhase(_scope, TouchPhase::Began, [this, call = std::move(call)](const Touch&) {
        hide();
        call();
    });
}

void LightMask::hide() {
    _scope.clear();
    setVisible(false);
}

}  // namespace game
