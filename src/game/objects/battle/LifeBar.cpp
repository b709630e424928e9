/*
 * Draws a life bar by covering what is lost: the full image keeps its size, and two covers
 * anchored at the right end widen over it as life falls.
 */
#include "game/objects/battle/LifeBar.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Point SMALL_SCALE{0.5, 0.5};
constexpr Point BOSS_SCALE{0.8, 0.6};

}  // namespace

LifeBar::LifeBar(Kind kind) {
    const TextureAtlas& atlas = Assets::getBattle();
    const double length = atlas.get("lifeBgS", 1).size.width;
    _full = addImage(*this, atlas, "lifeBgS");
    _covers = {addImage(*this, atlas, "lifeBgS", {length, 0}, 1), addImage(*this, atlas, "lifeBgSC", {length, 0})};
    // It stands on its position, which is level with the top of most monsters.
    setPivot(length / 2, _full->height());
    const Point scale = kind == Kind::Small ? SMALL_SCALE : BOSS_SCALE;
    setScale(scale.x, scale.y);
    setTouchable(false);
    setBar(1);
}

void LifeBar::setBar(double life) {
    life = std::clamp(life, 0.0, 1.0);
    // A negative scale mirrors a cover to the left of its anchor: at 0.75 life it is -0.25, which
    // hides the right quarter.
    for (const auto& cover : _covers) cover->setScaleX(life - 1);
    if (life == 0 || life == 1) _full->setVisible(life == 1);
}

}  // namespace game
