/*
 * Furnishes the lobby's scene in steps and animates the unit's departure. The constructor sets up
 * the room; the chest, the effects and the unit are added by later calls, and their accessors
 * dereference pointers that stay null until then. Later children are drawn over earlier ones, so
 * the order of those calls also decides what covers what.
 */
#include "game/screens/lobby/Hangar.h"

#include "engine/display/ParticleSystem.h"
#include "game/Assets.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/lobby/DrawBgLight.h"
#include "game/ui/equipment/ArrowCircle.h"

namespace game {
namespace {

using engine::ParticleSystem;

constexpr double ROOM_SCALE = 1.12;
/// High enough that the camera never looks over the roof.
constexpr double ROOM_TOP = -480;
constexpr int DIMMED = 0x55508C;
constexpr Point UNIT_AT{0, 60};
constexpr Point MOTES_AT{0, 50};
constexpr Point CHEST_AT{0, 90};
constexpr double CHEST_SCALE = 0.8;
constexpr Point GLOW_AT{0, -100};
constexpr Point ITEM_AT{0, 50};
constexpr Point CHARGE_AT{0, -90};
constexpr double CHARGE_SCALE = 2;
constexpr double EXIT_X = 1000;

}  // namespace

Hangar::Hangar() {
    setName("hangar");
    setTouchable(false);
    _room = addImage(*this, Assets::getGame(), "GameBg");
    _room->setScale(ROOM_SCALE);
    // Centres the room on x = 0, the axis on which the props and the unit are placed. The width is
    // read after scaling.
    _room->setPosition(-_room->width() / 2, ROOM_TOP);
    // The room is the backmost picture, so it can be drawn without blending.
    _room->setBlendMode(BlendMode::Opaque);
}

void Hangar::addChest() {
    _chest = AniMgr::getInstance().getBoxAni();
    _chest->setName("drawBox");
    _chest->setPosition(CHEST_AT);
    _chest->setScale(CHEST_SCALE);
    _chest->setVisible(false);
    addChild(_chest);
    _scope.animate(*_chest);
    // Placed after the chest, hence drawn in front of it.
    _gradeGlow = place<DrawBgLight>(GLOW_AT);
}

void Hangar::addEffects() {
    _itemDisplay = place<ArrowCircle>(ITEM_AT);
    _charge =
        place<ParticleSystem>(CHARGE_AT, Assets::create("ParticleConfigUpg"), Assets::getBitmap("ParticleImgUpg"));
    _charge->setScale(CHARGE_SCALE);
    _floorMotes = place<ParticleSystem>(MOTES_AT, Assets::create("ParticleConfigMainBot"),
                                        Assets::getGame().get("particleImg", 0));
    // Puts both systems on the clock without starting them; admit starts the motes.
    _scope.animate(*_charge);
    _scope.animate(*_floorMotes);
}

// Needs addEffects to have run, because it starts the floor motes.
void Hangar::admit(std::shared_ptr<RaukAni> unit) {
    _unit = std::move(unit);
    _unit->setPosition(UNIT_AT);
    addChild(_unit);
    _unit->init();
    _unit->ani(AniMgr::ANI_ACT);
    _floorMotes->start();
}

void Hangar::dimLights(bool dimmed) {
    // A default Color takes the tint away again.
    _room->setTint(dimmed ? Color(DIMMED) : Color());
}

void Hangar::sendOff() {
    // Read once and captured, so both timed steps below agree on the manner of leaving.
    const bool slides = DataMgr::getInstance().wearsFullArmour();
    _camera.shake(ShakeKind::SHAKE_OUT);
    _floorMotes->stop();
    _scope.after(0.2s, [this, slides] {
        if (slides) _unit->ani(AniMgr::ANI_SLIDE_IN);
        _camera.zoomIn();
    });
    // The pan and the movement begin together, 0.32 s after the zoom. A sliding unit took its pose
    // at the zoom and crosses in 1 s, gathering speed; a walking one changes pose here and takes 4
    // s.
    _scope.after(0.52s, [this, slides] {
        _camera.panToGate();
        if (slides) {
            _scope.tween(*_unit, 1s, Ease::CubicIn).x(EXIT_X);
        } else {
            _scope.tween(*_unit, 4s).x(EXIT_X);
            _unit->ani(AniMgr::ANI_WALK);
        }
    });
}

}  // namespace game
