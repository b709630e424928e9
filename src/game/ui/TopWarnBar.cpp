#include "game/ui/TopWarnBar.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/objects/Widgets.h"
#include "rules/Enums.h"

namespace game {
namespace {

constexpr double WARNING_HIDDEN_Y = -50;
constexpr Seconds WARNING_SLIDE = 0.3s;
constexpr Seconds WARNING_STAY = 1.5s;
constexpr Seconds WARNING_GAP = 0.2s;

constexpr std::array<Text, 1> WARNINGS{{
    {"더 이상 보급상자를 획득할 수 없습니다.", "You cannot obtain Supply Chest anymore.",
     "これ以上補給箱を獲得できません。"},
}};

}  // namespace

TopWarnBar::TopWarnBar() {
    _slider = place<Sprite>({Main::STAGE_CENTER_X, WARNING_HIDDEN_Y});
    addImage(*_slider, Assets::getPopupCommon(), "topWarnBar", {0, -10})->alignPivot(0.5, 0);
    _text = addText(*_slider, {-350, 1, 700, 30}, {.size = 14, .shrink = true, .glow = Glow{}});
    setTouchable(false);
    setVisible(false);
}

void TopWarnBar::init(Kind kind) {
    _scope.clear();
    _slider->setY(WARNING_HIDDEN_Y);
    _scope.tween(*_slider, WARNING_SLIDE, Ease::CircOut).y(0);
    _scope.after(WARNING_STAY, [this] { slideOut(); });
    _text->setText(WARNINGS[rules::indexOf(kind)].get());
    setVisible(true);
}

void TopWarnBar::slideOut() {
    _scope.tween(*_slider, WARNING_SLIDE, Ease::CircIn).y(WARNING_HIDDEN_Y);
    _scope.after(WARNING_SLIDE + WARNING_GAP, [this] { setVisible(false); });
}

}  // namespace game
