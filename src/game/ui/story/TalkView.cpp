/*
 * Draws a dialogue one step at a time, in layers from the backdrop up to a full-stage flash. A
 * step goes through show, which drops what the last step armed, and then awaitTouch or awaitPress
 * arms the way on. Handlers and clips live in _armed and end with the next step, while the backing
 * and flash tweens live in _fades and may run on across steps until clear.
 */
#include "game/ui/story/TalkView.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Palette.h"
#include "game/objects/Widgets.h"
#include "game/ui/story/LineBox.h"
#include "game/ui/story/PopTalkBg.h"
#include "game/ui/story/TutoPointer.h"

namespace game {
namespace {

constexpr Seconds FADE_TIME = 0.3s;
constexpr double ARROW_FPS = 30;

}  // namespace

TalkView::TalkView() {
    const TextureAtlas& atlas = Assets::getPopupTalk();
    _talkBg = add<PopTalkBg>();
    _bg = add<Quad>(Main::STAGE_WIDTH, Main::STAGE_HEIGHT, palette::BLACK, 0);
    _talkSp = add<LineBox>();
    _nextArrow = addClip(*this, atlas, "nextArrow", rightAligned({696, 374 - lineBoxLift()}), ARROW_FPS);
    _nextArrow->setTouchable(false);
    _descTxt = addText(*this, centred(Rect{100, 200, 600, 80}), {.size = 24});
    _pointer = add<TutoPointer>();
    _skipBtn = addButton(*this, atlas, "skipBtn", rightAligned({668, 0}));
    _light = add<Quad>(Main::STAGE_WIDTH, Main::STAGE_HEIGHT, palette::WHITE, 0);
    _light->setName("talkFlash");
    _light->setTouchable(false);
    clear();
}

void TalkView::show(const TalkStep& step) {
    _armed.clear();
    _nextArrow->setVisible(false);
    _pointer->setVisible(false);
    _talkSp->show(step);
    _descTxt->setText(step.caption.value_or(Text{}).get());
    // A step that names no backdrop keeps the one already there.
    if (step.backdrop) _talkBg->init(*step.backdrop);
    if (step.skippable) _skipBtn->setVisible(*step.skippable);
    setBacking(step.backing);
    setFlash(step.flash);
}

void TalkView::clear() {
    show(TalkStep{}.hideSkip());
    // show may just have started the fade of a lit flash, so the tweens go first and the alphas
    // are set after them.
    _fades.clear();
    _bg->setAlpha(0);
    _light->setAlpha(0);
}

void TalkView::awaitTouch(std::function<void()> call) {
    _nextArrow->restart();
    _nextArrow->setVisible(true);
    _armed.animate(*_nextArrow);
    _bg->onPhase(_armed, TouchPhase::Ended, [call = std::move(call)](const Touch&) { call(); });
}

void TalkView::awaitPress(PointerTarget target, std::function<void()> call) {
    _pointer->show(target, _armed, std::move(call));
}

void TalkView::setBacking(TalkStep::Backing look) {
    if (look != TalkStep::Backing::Unchanged) _bg->setAlpha(1);
    if (look == TalkStep::Backing::Fading) _fades.tween(*_bg, FADE_TIME).alpha(0);
}

void TalkView::setFlash(const std::optional<Flash>& flash) {
    // The exchange empties _fadeOut, so a lit flash gets its fade once, on the step that follows
    // it.
    if (const auto ease = std::exchange(_fadeOut, {})) _fades.tween(*_light, FADE_TIME, *ease).alpha(0);
    if (!flash) return;
    _light->setTint(flash->color);
    _light->setAlpha(flash->from);
    _fades.tween(*_light, flash->time, flash->ease).alpha(flash->to);
    // A flash that ends at 0 has nothing left to fade.
    if (flash->to > 0) _fadeOut = flash->fadeOut;
}

}  // namespace game
