/*
 * Shows a step's speaker, name and line, with VAV and REDE on the left, other characters on the
 * right and no portrait for Hq. `show()` clears the box first and then fills in what the step has.
 * `_onRight` remembers who stands on the right, so that a character who goes on speaking doesn't
 * slide in again. `_slides` holds the running slides, which end with the next step.
 */
#include "game/ui/story/LineBox.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Palette.h"
#include "game/custom/InGameConst.h"
#include "game/objects/Widgets.h"
#include "game/ui/story/Portrait.h"

namespace game {
namespace {

constexpr Text NO_NAME{"???", "???", "???"};
constexpr Text HQ_NAME{"사령부", "HQ", "司令部"};

constexpr Seconds SLIDE_TIME = 0.3s;
constexpr Point LEFT_AT{-74, 52};
constexpr double LEFT_SLIDE = -60, RIGHT_SLIDE = 40;

struct Stance {
    Point at;
    double scale;
};
constexpr Stance USUAL{{380, 52}, 1}, LOOMING{{300, 20}, 1.2};

// A step with a line needs a speaker unless its name is hidden, because the last case reads
// `*step.speaker`. Hq is taken out before the lookup in `CHAR_NAME`.
const Text& nameOf(const TalkStep& step) {
    if (step.nameHidden || step.speaker == Speaker::Alien) return NO_NAME;
    return step.speaker == Speaker::Hq ? HQ_NAME : InGameConst::CHAR_NAME.at(rules::indexOf(*step.speaker));
}

// The goal is the portrait's current x, so it must be put in its place first. On the left it
// starts at -74 - 60 = -134 and slides to -74.
void slideIn(Scope& scope, DisplayObject& portrait, double from) {
    const double x = portrait.x();
    portrait.setX(x + from);
    portrait.setAlpha(0);
    scope.tween(portrait, SLIDE_TIME).x(x).alpha(1);
}

}  // namespace

double lineBoxLift() {
    constexpr int ROOM_BELOW_TEXT = 44;
    // A strip of 60 lifts the box by 16, and one of 44 or less leaves it where it is.
    return std::max(0, Main::adMaskY - ROOM_BELOW_TEXT);
}

LineBox::LineBox() {
    _charL = add<Portrait>("charImg");
    _charR = add<Portrait>("charR");
    _charR->setName("charR");
    addImage(*this, Assets::getPopupTalk(), "lowTxtBg", {0, 322});
    _nameTxt = addText(*this, {5, 337, 130, 28}, {.size = 20, .color = palette::GOLD, .shrink = true, .wrap = false});
    _talkTxt = addText(*this, {55, 387, 630, 80}, {.size = 18, .align = Align::Left, .valign = VAlign::Top});
    _nameTxt->setName("nameTxt");
    _talkTxt->setName("talkTxt");
    setY(-lineBoxLift());
    setTouchable(false);
    hide();
}

void LineBox::show(const TalkStep& step) {
    // Has to be asked before `hide()`, which forgets who was on the right.
    const bool entering = !continues(step);
    hide();
    if (!step.line && !step.flash) return;
    setVisible(true);
    // An effect without a line skips this, so the last name and text stay in view.
    if (step.line) {
        _nameTxt->setText(nameOf(step).get());
        _talkTxt->setText(step.line->get());
    }

    if (step.speaker == Speaker::VAV || step.speaker == Speaker::REDE)
        showLeft(*step.speaker, step.mood);
    else if (step.speaker && step.speaker != Speaker::Hq)
        showRight(*step.speaker, step.mood, entering);
}

void LineBox::hide() {
    // An unfinished slide would otherwise go on moving a portrait that the next step has placed.
    _slides.clear();
    _onRight.reset();
    _charL->setVisible(false);
    _charR->setVisible(false);
    setVisible(false);
}

void LineBox::showLeft(Speaker pilot, Mood mood) {
    _charL->show(pilot, mood);
    _charL->setPosition(LEFT_AT);
    slideIn(_slides, *_charL, LEFT_SLIDE);
}

void LineBox::showRight(Speaker speaker, Mood mood, bool entering) {
    const Stance& stance = speaker == Speaker::PSYCHIC_RAUK ? LOOMING : USUAL;
    _onRight = speaker;
    _charR->show(speaker, mood);
    _charR->setPosition(rightAligned(stance.at));
    _charR->setScale(stance.scale);
    // A slide cut short may have left the portrait half transparent, and a continued speech starts
    // no new one.
    _charR->setAlpha(1);
    if (entering) slideIn(_slides, *_charR, RIGHT_SLIDE);
}

}  // namespace game
