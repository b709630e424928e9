/*
 * Covers the change of screens with a turning arrow, a percentage and a random tip. `init` shows
 * it at full opacity, `setLoadingPer` updates the number, and `hide` fades it out and stops the
 * arrow at the end.
 */
#include "game/ui/InterLoading.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/objects/InterBg.h"
#include "game/objects/Widgets.h"
#include "game/ui/BusySpinner.h"
#include "game/ui/LoadingTips.h"

namespace game {
namespace {

constexpr double PLATE_TOP = 326;
constexpr Rect PERCENT_BOX{380, 230, 40, 20};
constexpr Rect TIP_BOX{247, 350, 350, 60};

}  // namespace

InterLoading::InterLoading() {
    add<InterBg>()->init();
    const auto plate = addImage(*this, Assets::getPopupCommon(), "tipBg", {Main::STAGE_CENTER_X, PLATE_TOP});
    plate->alignPivot(0.5, 0);
    _arrow = add<BusySpinner>();
    _percent = addText(*this, centred(PERCENT_BOX), {.size = 16, .shrink = true, .wrap = false});
    _tip = addText(*this, centred(TIP_BOX), {.size = 16, .align = Align::Left, .valign = VAlign::Top, .shrink = true});
    _tip->setName("tipTxt");
    setVisible(false);
}

void InterLoading::init() {
    // Drops a fade still running, whose completion would otherwise hide the overlay just shown.
    _fade.clear();
    setAlpha(1);
    setVisible(true);
    // Keeps the percentage of the last loading from showing until a new one arrives.
    _percent->setText("");
    _tip->setText(LOADING_TIPS[randomInt(LOADING_TIPS.size())].get());
    _arrow->setTurning(true);
}

void InterLoading::hide() {
    // The overlay stays visible and the arrow turns until the fade is over.
    _fade.tween(*this, 0.15s).alpha(0).onComplete([this] {
        setAlpha(1);
        setVisible(false);
        _arrow->setTurning(false);
    });
}

void InterLoading::setLoadingPer(int percent) {
    _percent->setText(fmt::format("{}%", percent));
}

}  // namespace game
