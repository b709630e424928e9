/*
 * Runs a strip through slide in, stay, slide out and gap, all timed in one scope, and then calls
 * `onGone`.
 */
#include "game/ui/TopStrip.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/objects/Widgets.h"

namespace game {

TopStrip::TopStrip(std::string_view plate, const Motion& motion)
    : _motion(motion), _slider(place<Sprite>({Main::STAGE_CENTER_X, motion.hiddenY})) {
    addImage(*_slider, Assets::getPopupCommon(), plate, {0, -10})->alignPivot(0.5, 0);
    setTouchable(false);
    setVisible(false);
}

void TopStrip::dropIn() {
    // Stops the timers of an earlier run, which would send the strip away too soon.
    _scope.clear();
    _slider->setY(_motion.hiddenY);
    _scope.tween(*_slider, _motion.slide, Ease::CircOut).y(_motion.shownY);
    _scope.after(_motion.stay, [this] { slideOut(); });
    setVisible(true);
}

void TopStrip::slideOut() {
    _scope.tween(*_slider, _motion.slide, Ease::CircIn).y(_motion.hiddenY);
    _scope.after(_motion.slide + _motion.gap, [this] {
        // Hidden first, because `onGone` may show the strip again.
        setVisible(false);
        onGone();
    });
}

}  // namespace game
