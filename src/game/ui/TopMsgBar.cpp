#include "game/ui/TopMsgBar.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr double HIDDEN_Y = -130;
constexpr double SHOWN_Y = -3;
constexpr Seconds SLIDE = 0.5s;
constexpr Seconds STAY = 3s;
constexpr Seconds GAP = 0.1s;
constexpr int EXCLAMATION_ICON = 3;

}  // namespace

TopMsgBar::TopMsgBar() {
    const TextureAtlas& atlas = Assets::getPopupCommon();
    _slider = place<Sprite>({Main::STAGE_CENTER_X, HIDDEN_Y});
    addImage(*_slider, atlas, "topBarBg", {0, -10})->alignPivot(0.5, 0);
    _icon = addClip(*_slider, atlas, "topBarIcon", {-174, 8});
    _text = addText(*_slider, {-102, 11, 280, 60}, {.size = 16, .shrink = true});
    setTouchable(false);
    setVisible(false);
}

void TopMsgBar::init(Toast toast) {
    if (visible()) {
        _msgQ.push_back(std::move(toast));
        return;
    }
    _slider->setY(HIDDEN_Y);
    _scope.tween(*_slider, SLIDE, Ease::CircOut).y(SHOWN_Y);
    _scope.after(STAY, [this] { slideOut(); });
    setVisible(true);
    playSound(SOUND_SLIDE);
    playSound(SOUND_DEV_UPG);
    _icon->setFrame(EXCLAMATION_ICON);
    _text->setHtml(toast.text);
}

void TopMsgBar::slideOut() {
    _scope.tween(*_slider, SLIDE, Ease::CircIn).y(HIDDEN_Y);
    _scope.after(SLIDE + GAP, [this] { showNext(); });
}

void TopMsgBar::showNext() {
    setVisible(false);
    if (_msgQ.empty()) return;
    init(std::move(_msgQ.front()));
    _msgQ.pop_front();
}

}  // namespace game
