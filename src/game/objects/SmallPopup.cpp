/*
 * Builds the frame around its own origin, which sits in the middle of the stage, so that scaling
 * it makes the popup grow from its centre.
 */
#include "game/objects/SmallPopup.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Veil.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

// The veil's size depends on this too: at 0.5 it is made twice the stage, which the starting scale
// brings back to exactly the stage.
constexpr double START_SCALE = 0.5;

}  // namespace

SmallPopup::SmallPopup() {
    setPosition(Main::STAGE_CENTER_X, Main::STAGE_HEIGHT / 2);
    // Large enough to cover the stage from the first frame of the growth.
    add<Veil>(Size{Main::STAGE_WIDTH / START_SCALE, Main::STAGE_HEIGHT / START_SCALE})->alignPivot();
    addImage(*this, Assets::getPopupCommon(), "popBgS")->alignPivot();
    _title = addText(*this, {-150, -120, 300, 40}, {.size = 28, .color = palette::GOLD, .shrink = true, .wrap = false});
    _title->setName("titleTxt");
    setVisible(false);
}

void SmallPopup::popIn(Seconds duration, Ease ease) {
    setScale(START_SCALE);
    _growth.tween(*this, duration, ease).scale(1);
    playSound(SOUND_POP_OPEN);
    setVisible(true);
}

}  // namespace game
