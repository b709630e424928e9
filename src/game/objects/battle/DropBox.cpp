/*
 * Builds a box between two glowing clips and drives its drop, pickup and disappearance through one
 * scope, so that clearing the scope ends all motion at once. The box is reused: init undoes what
 * collect and hide left behind.
 */
#include "game/objects/battle/DropBox.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr double LIGHT_FPS = 24;
constexpr std::array<Color, 3> GRADE_LIGHTS{0xFFFFFF, 0x00B9FF, 0xFFBA31};

}  // namespace

DropBox::DropBox() {
    const TextureAtlas& atlas = Assets::getBattle();
    _beams = addClip(*this, atlas, "boxLightA", {-2, 0}, LIGHT_FPS);
    _beams->setPivot(_beams->width() / 2 - 2, _beams->height() - 10);
    _beams->setScale(6);
    _beams->setTouchable(false);
    addImage(*this, atlas, "boxShadow", {0, -3})->alignPivot();
    _box = addClip(*this, atlas, "dropBox");
    _box->alignPivot(0.5, 1);
    _twinkles = addClip(*this, atlas, "boxLightB", {4, -40}, LIGHT_FPS);
    _twinkles->alignPivot();
    _twinkles->setScale(4);
    setName("supplyBox");
    hide();
}

void DropBox::init(rules::Chest chest, double landingY) {
    // Without this, a collect still under way would go on fading the box and hide it at its end.
    _scope.clear();
    _chest = chest;
    // The chest's value must be 1 to 3: value 2 gives frame 1 and the light 0x00B9FF, and beyond
    // the three lights at() throws.
    const int grade = static_cast<int>(chest) - 1;
    _box->setFrame(grade);
    for (const auto& light : {_beams, _twinkles}) {
        light->setBlendMode(BlendMode::Add);
        light->setTint(GRADE_LIGHTS.at(grade));
        _scope.animate(*light);
    }
    setAlpha(1);
    setVisible(true);
    setTouchable(true);
    _scope.tween(*this, 0.5s, Ease::BounceOut).y(landingY);
}

void DropBox::collect(double fromY, double toY) {
    setTouchable(false);
    setY(fromY);
    _scope.tween(*this, 0.5s, Ease::CircOut).y(toY).alpha(0).onComplete([this] { hide(); });
}

void DropBox::hide() {
    _scope.clear();
    setVisible(false);
}

}  // namespace game
