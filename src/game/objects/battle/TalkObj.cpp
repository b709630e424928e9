/*
 * Opens a bubble from its tail, holds it and closes it again, with all times divided by the battle
 * speed.
 */
#include "game/objects/battle/TalkObj.h"

#include "game/Assets.h"
#include "game/Palette.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr double TAIL_INSET = 20;
constexpr Rect TEXT_BOX{-135, -53, 140, 40};
constexpr Seconds POP_TIME = 0.3s;
constexpr Seconds READ_TIME = 2s;

}  // namespace

TalkObj::TalkObj() {
    const auto bubble = addImage(*this, Assets::getBattle(), "talkPop");
    bubble->setPivot(bubble->width() - TAIL_INSET, bubble->height());
    _text = addText(*this, TEXT_BOX, {.size = 14, .color = palette::BLACK, .shrink = true});
    setTouchable(false);
    setVisible(false);
}

void TalkObj::show(std::string_view text, double speedMul) {
    // Drops the closing timer of an earlier line, which would cut this one short.
    _scope.clear();
    _text->setText(text);
    setVisible(true);
    setScale(0);
    _scope.tween(*this, POP_TIME / speedMul, Ease::BackOut).scale(1);
    // The time counts from the start of the pop: at speed 1 the bubble stands open for about 1.7
    // seconds, at speed 2 for 0.85.
    _scope.after(READ_TIME / speedMul, [this, speedMul] { hide(speedMul); });
}

void TalkObj::hide(double speedMul) {
    _scope.clear();
    _scope.tween(*this, POP_TIME / speedMul, Ease::BackIn).scale(0).onComplete([this] { setVisible(false); });
}

}  // namespace game
