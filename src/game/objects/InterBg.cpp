/*
 * Centres one sheet on the stage and shows or hides it, so that a single instance can be used
 * again and again.
 */
#include "game/objects/InterBg.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Size SHEET{880, 600};

}  // namespace

InterBg::InterBg() {
    const Point corner{(Main::STAGE_WIDTH - SHEET.width) / 2, (Main::STAGE_HEIGHT - SHEET.height) / 2};
    addImage(*this, Assets::getPopupCommon(), "interBg", corner)->setBlendMode(BlendMode::Opaque);
    destroy();
}

void InterBg::init(bool fade) {
    // A sheet that already shows is left as it is, rather than blinking.
    if (fade && !visible()) {
        setAlpha(0);
        _scope.tween(*this, 0.2s).alpha(1);
    }
    setVisible(true);
}

}  // namespace game
