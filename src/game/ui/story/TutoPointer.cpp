/*
 * Places an arrow and an invisible button over one of six fixed targets. show looks the target up
 * in a table, shifts the whole sprite for the right edge and the banner strip, then places both
 * children inside it. The clip and the press handler are tied to the caller's scope, but the
 * sprite stays visible until the caller hides it.
 */
#include "game/ui/story/TutoPointer.h"

#include <numbers>

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/objects/Widgets.h"
#include "rules/Enums.h"

namespace game {
namespace {

constexpr double RIGHT = 0, DOWN = std::numbers::pi / 2, LEFT = std::numbers::pi;
constexpr double POINTER_FPS = 30;

struct Aim {
    double direction;
    Point tip;
    Rect button;
    bool fromRightEdge;
    /// How far a banner strip raises the target.
    double (*lift)();
};

// The amount is a template argument, so that each one is a plain function the table can point to.
template <int LIFT>
double overBanner() {
    return hasBannerStrip() ? LIFT : 0;
}

double withBattleBar() {
    return bannerLift().bar;
}

/// By `PointerTarget`.
constexpr std::array<Aim, 6> AIMS{{
    {DOWN, {597, 418}, {559, 400, 76, 80}, true, withBattleBar},
    {DOWN, {689, 418}, {651, 400, 76, 80}, true, withBattleBar},
    {LEFT, {120, 390}, {10, 354, 120, 100}, false, overBanner<36>},
    {LEFT, {150, 270}, {10, 130, 200, 300}, false, overBanner<20>},
    {LEFT, {120, 259}, {10, 223, 120, 100}, false, overBanner<36>},
    {RIGHT, {500, 140}, {490, 94, 120, 100}, true, overBanner<0>},
}};

}  // namespace

TutoPointer::TutoPointer() {
    const TextureAtlas& atlas = Assets::getPopupTalk();
    _tutoArrow = addClip(*this, atlas, "tutoArrow", {}, POINTER_FPS);
    // The pivot is the middle of the right edge, the arrow's tip at rotation 0, so turning the
    // arrow leaves its tip in place.
    _tutoArrow->alignPivot(1, 0.5);
    _tutoArrow->setTouchable(false);
    _fakeBtn = add<Button>(atlas.get("fakeBtn0000"));
    _fakeBtn->setName("fakeBtn");
    _fakeBtn->setAlpha(0);
    setVisible(false);
}

void TutoPointer::show(PointerTarget target, Scope& scope, std::function<void()> onPress) {
    const Aim& aim = AIMS[rules::indexOf(target)];
    // With overBanner<36> and a strip, a button at y 354 ends up at 318.
    const Point raised{0, -aim.lift()};
    setPosition(aim.fromRightEdge ? rightAligned(raised) : raised);
    _tutoArrow->setRotation(aim.direction);
    _tutoArrow->setPosition(aim.tip);
    _fakeBtn->setPosition(aim.button.x, aim.button.y);
    _fakeBtn->setWidth(aim.button.width);
    _fakeBtn->setHeight(aim.button.height);
    scope.animate(*_tutoArrow);
    _fakeBtn->onTrigger.connect(scope, std::move(onPress));
    setVisible(true);
}

}  // namespace game
