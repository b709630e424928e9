/*
 * Shows toasts singly, using the strip's visibility as the sign that it is busy. Those that arrive
 * meanwhile wait in `_msgQ`, and `onGone` takes the next.
 */
#include "game/ui/TopMsgBar.h"

#include "game/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr int EXCLAMATION_ICON = 3;

}  // namespace

TopMsgBar::TopMsgBar() : TopStrip("topBarBg", {.hiddenY = -130, .shownY = -3, .slide = 0.5s, .stay = 3s, .gap = 0.1s}) {
    _icon = addClip(slider(), Assets::getPopupCommon(), "topBarIcon", {-174, 8});
    _text = addText(slider(), {-102, 11, 280, 60}, {.size = 16, .shrink = true});
}

void TopMsgBar::init(Toast toast) {
    if (visible()) {
        _msgQ.push_back(std::move(toast));
        return;
    }
    dropIn();
    playSound(SOUND_SLIDE);
    playSound(SOUND_DEV_UPG);
    _icon->setFrame(EXCLAMATION_ICON);
    _text->setHtml(toast.text);
}

void TopMsgBar::onGone() {
    if (_msgQ.empty()) return;
    // The strip is already hidden when this runs, so `init` shows the toast instead of queueing it
    // again.
    init(std::move(_msgQ.front()));
    _msgQ.pop_front();
}

}  // namespace game
