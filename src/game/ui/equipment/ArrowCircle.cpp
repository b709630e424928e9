/*
 * Shows a close-up of an item floating near the unit and, in MODE_EQP, lets the player drag it to
 * its place on the body. Touches only record the finger; step does the moving in each frame, then
 * turns the ring, runs the arrows and measures the distance to the anchor. Once a held circle is
 * near enough, it closes itself and emits onDrop with the item and the arrows' position and angle.
 * Positions are worked out from the unit's origin each time, so the circle follows a unit that
 * moves.
 */
#include "game/ui/equipment/ArrowCircle.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/gameManager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ItemPictures.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/RaukAni.h"
#include "game/util/VuxUtil.h"

namespace game {
namespace {

constexpr double ARMOUR_SCALE = 1.33;
constexpr double WEAPON_SCALE = 1.12;
constexpr Point DISPLAY_REST{0, -180};
constexpr Point BACK_HALF_SHIFT{-40, 0};

/// The share of the way to its resting point that the circle covers in a frame.
constexpr double GLIDE = 0.1;
constexpr double BOB_STEP = 0.03;
constexpr double BOB_HEIGHT = 10;
constexpr double DROP_DISTANCE = 70;
constexpr int DRAG_SOUND_REPEATS = 9999;

constexpr double RING_TURN = 0.03;
constexpr double RING_GROWTH = 0.004;
constexpr double RING_LARGEST = 1.15;

// The arrows run down the strip's x axis, towards the part's place at the pivot.
constexpr double STRIP_PIVOT_X = -75;
constexpr int ARROW_COUNT = 4;
constexpr double ARROW_SPACING = 30;
constexpr double ARROW_SPEED = 2;
constexpr double ARROW_APPEARS = 20;
constexpr double ARROW_VANISHES = -80;
constexpr double ARROW_WRAPS = -90;
constexpr double ARROW_FADE = 0.05;
/// The strip fades as the circle comes near, and is gone at this distance.
constexpr double STRIP_GONE = 90;
constexpr double STRIP_FADE = 0.03;

/// Over a banner the close-ups rise. The circles that rest above the unit's back stay behind, clear of the tabs.
Point restOf(rules::Part part) {
    const bool aboveBack = part != rules::Part::Head && part != rules::Part::Leg;
    return placeOnUnit(part).item + Point{0, aboveBack ? bannerLift().panels : 0};
}

}  // namespace

ArrowCircle::ArrowCircle() : _ringStep(RING_GROWTH) {
    const TextureAtlas& atlas = Assets::getGame();
    _picture = add<Image>(itemPicture({}));
    _picture->setTouchable(false);

    _arrows = add<Sprite>();
    for (int i = 0; i < ARROW_COUNT; ++i) addImage(*_arrows, atlas, "circleArrow", {ARROW_APPEARS - i * ARROW_SPACING});
    _arrows->setPivot(STRIP_PIVOT_X, _arrows->height() / 2);
    _arrows->setTouchable(false);

    _circle = addImage(*this, atlas, "circleIn");
    _circle->alignPivot();
    _ring = addImage(*this, atlas, "circleOut");
    _ring->alignPivot();
    _ring->setTouchable(false);
    setVisible(false);
}

void ArrowCircle::init(EqpPtr item, Mode mode) {
    // Ends the previous showing first, with its listeners, finger and sound.
    destroy();
    setVisible(true);
    _item = std::move(item);
    _mode = mode;
    _unit = AniMgr::getInstance().getRauk();

    _anchor =
        placeOnUnit(_item->type()).anchor + (_item->type() == rules::Part::WeaponBack ? BACK_HALF_SHIFT : Point{});
    _rest = mode == MODE_EQP ? restOf(_item->type()) : DISPLAY_REST;

    _picture->setRegion(itemPicture(_item->code()));
    _picture->alignPivot();
    _picture->setScale(_item->inventory() == rules::SLOT_EQP ? ARMOUR_SCALE : WEAPON_SCALE);
    _circle->setVisible(mode == MODE_EQP);
    _arrows->setVisible(mode == MODE_EQP);
    _bobPhase = 0;
    // Jumps straight to the resting point, with no glide. It has to come before aimArrows, which
    // measures from the circle, and after the phase is reset, which moveTo reads.
    moveTo(unitOrigin() + _rest);
    aimArrows();

    _circle->onTouch.connect(_shown, [this](const Touch& touch) { follow(touch); });
    _shown.everyFrame([this] { step(); });
}

void ArrowCircle::destroy() {
    setVisible(false);
    _shown.clear();
    // Needed because the listener is gone by now and the end of the touch will not arrive: the
    // drag sound would play on.
    release();
}

Point ArrowCircle::unitOrigin() const {
    const auto unit = _unit.lock();
    // The unit is held weakly; once it is gone, positions count from this sprite's own origin.
    return unit ? globalToLocal(unit->localToGlobal({})) : Point{};
}

void ArrowCircle::follow(const Touch& touch) {
    if (!_finger && touch.phase == TouchPhase::Began) {
        _finger = touch;
        _ring->setVisible(true);
        playSound(SOUND_UP_EQP_CLICK);
        _dragSound = SoundMgr::getInstance().playSound(SOUND_UP_EQP_ING, DRAG_SOUND_REPEATS);
    }
    // The first finger owns the drag until it is lifted, and other fingers are ignored.
    if (!_finger || _finger->id != touch.id) return;
    _finger = touch;
    if (touch.phase == TouchPhase::Ended) release();
}

void ArrowCircle::release() {
    _finger.reset();
    _ring->setVisible(false);
    // Empties the member before stopping the sound, so a second release finds nothing to stop.
    if (_dragSound) std::exchange(_dragSound, {}).stop();
}

void ArrowCircle::step() {
    _bobPhase += BOB_STEP;
    const Point rest = unitOrigin() + _rest;
    // A held circle sits right at the finger. A free one covers a tenth of what remains in each
    // frame: from 100 away to 90, then 81.
    moveTo(_finger ? globalToLocal(_finger->position)
                   : Point{std::lerp(_circle->x(), rest.x, GLIDE), std::lerp(_circle->y(), rest.y, GLIDE)});
    if (_mode != MODE_EQP) return;

    stepRing();
    stepArrows();
    // aimArrows must stay the first operand: it also turns and fades the strip, which has to
    // happen while no finger is down too.
    if (aimArrows() < DROP_DISTANCE && _finger) {
        // Closes before emitting, so a handler that calls init for another item is not undone
        // afterwards. destroy leaves _item and the strip's placement intact for the signal.
        destroy();
        onDrop.emit(_item, _arrows->position(), _arrows->rotation());
    }
}

void ArrowCircle::stepRing() {
    _ring->setRotation(_ring->rotation() + RING_TURN);
    _ring->setScale(_ring->scaleX() + _ringStep);
    // Reverses just after a limit is passed, so the ring swells and shrinks between about 1 and
    // 1.15, some 38 frames each way.
    if (_ring->scaleX() < 1 || _ring->scaleX() > RING_LARGEST) _ringStep = -_ringStep;
}

void ArrowCircle::stepArrows() {
    for (const auto& arrow : _arrows->children()) {
        double x = arrow->x() - ARROW_SPEED;
        // Moves the arrow back by the length of the whole row, 4 * 30 = 120, which keeps the
        // spacing even: -92 becomes 28.
        if (x < ARROW_WRAPS) x += ARROW_COUNT * ARROW_SPACING;
        arrow->setX(x);
        // The smaller distance to the two ends sets the fade: 0.5 at x = 10, and 0 at 20 and -80.
        // The wrap takes place beyond both, where the arrow cannot be seen.
        arrow->setAlpha(std::min(x - ARROW_VANISHES, ARROW_APPEARS - x) * ARROW_FADE);
    }
}

void ArrowCircle::moveTo(Point centre) {
    _circle->setPosition(centre);
    _ring->setPosition(centre);
    // Only the picture bobs, by up to 10 either way; the circle stays still, so the touch area and
    // the measured distance do not waver.
    _picture->setPosition(centre.x, centre.y + std::sin(_bobPhase) * BOB_HEIGHT);
}

double ArrowCircle::aimArrows() {
    const Point anchor = unitOrigin() + _anchor;
    const double distance = VuxUtil::getDistance(anchor.x, anchor.y, _circle->x(), _circle->y());
    _arrows->setPosition(anchor);
    _arrows->setRotation(std::atan2(_circle->y() - anchor.y, _circle->x() - anchor.x));
    // Gives 0 at a distance of 90, 0.3 at 100 and full strength from about 124, so the strip has
    // vanished before the drop at 70.
    _arrows->setAlpha((distance - STRIP_GONE) * STRIP_FADE);
    return distance;
}

}  // namespace game
