/*
 * Shows the two halves of the weapon pod and moves them as one. Each frame `bob` takes a target
 * from a sine wave around `HOME` and goes part of the way there, which smooths the motion.
 */
#include "game/objects/WeaponObj.h"

#include "game/objects/ItemPictures.h"

namespace game {
namespace {

constexpr Point HOME{InGameConst::WEAPON_DX, InGameConst::WEAPON_DY};
constexpr Point BACK_AT{-108, -67};
constexpr Point FRONT_AT{-57, -67};
constexpr double SCALE = 1.12;

constexpr double BOB_HEIGHT = 10;
constexpr double SLOWEST_BOB = 0.025;
constexpr double FASTEST_BOB = 0.035;
/// The share of the way to its target that the pod covers in a frame.
constexpr double FOLLOW = 0.3;

}  // namespace

WeaponObj::WeaponObj() {
    setTouchable(false);
    const auto halves = add<Sprite>();
    halves->setScale(SCALE);
    _back = halves->place<Image>(BACK_AT, emptyMountPicture(rules::Part::WeaponBack));
    _front = halves->place<Image>(FRONT_AT, emptyMountPicture(rules::Part::WeaponFront));
}

void WeaponObj::init() {
    setPosition(HOME);
    _phase = 0;
    // The step is in radians per frame, so a full swing takes between about 180 and 251 frames.
    _phaseStep = randomBetween(SLOWEST_BOB, FASTEST_BOB);
    // A second `init` would otherwise leave two callbacks, and the pod would bob at double speed.
    _bobbing.clear();
    _bobbing.everyFrame([this] { bob(); });
}

void WeaponObj::changeMyWeapon(rules::Part part, const EqpPtr& item) {
    if (rules::inventoryOf(part) != rules::SLOT_WEA) return;
    Image& half = part == rules::Part::WeaponFront ? *_front : *_back;
    half.setRegion(item ? itemPicture(item->code()) : emptyMountPicture(part));
}

void WeaponObj::bob() {
    const Point target{HOME.x, HOME.y + std::sin(_phase) * BOB_HEIGHT};
    // From 10 units away the pod moves 3, then 2.1 of the remaining 7 if the target stands still.
    setPosition(std::lerp(x(), target.x, FOLLOW), std::lerp(y(), target.y, FOLLOW));
    _phase += _phaseStep;
}

}  // namespace game
