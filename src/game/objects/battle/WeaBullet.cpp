/*
 * Moves one shot of the sub-weapon. Its clips are chosen once by weapon kind, and init resets the
 * speed and the charge for each flight, since the object is reused. The caller places the shot
 * first, then calls init, then move once a frame. Pausing takes the clips and the trail off the
 * clock but does not stop move, which the caller must hold back itself.
 */
#include "game/objects/battle/WeaBullet.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/battle/Flare.h"

namespace game {
namespace {

using enum rules::WeaponKind;

constexpr double FPS = 30;
// In points a frame.
constexpr double GUN_SPEED = 20;
constexpr double LASER_SPEED = 8;
constexpr double MISSILE_SPEED = 1;
constexpr double MISSILE_THRUST = 0.2;

std::shared_ptr<MovieClip> addFlare(Sprite& parent, std::string_view stem) {
    auto clip = parent.add<Flare>(Assets::getBattle().frames(stem));
    clip->setName(stem);
    clip->setFps(FPS);
    return clip;
}

}  // namespace

WeaBullet::WeaBullet(rules::WeaponKind kind, const DisplayObject& rauk, std::shared_ptr<engine::ParticleSystem> trail)
    : _kind(kind), _rauk(rauk), _trail(std::move(trail)) {
    setVisible(false);
    if (kind == WEA_TYPE_LASER) {
        setScale(2);
        _bullet = addFlare(*this, "laserB");
        _charge = addFlare(*this, "laser_ready");
        _bullet->alignPivot();
        _charge->alignPivot();
        return;
    }
    const char* tracer = DataMgr::getInstance().getMyWeaW() ? "wbulletG" : "bullet";
    _bullet = kind == WEA_TYPE_MISS ? addClip(*this, Assets::getBattle(), "miss0", {}, FPS) : addFlare(*this, tracer);
    // The position is the rear end of the shot, so a missile's trail comes out behind it.
    _bullet->alignPivot(0, 0.5);
}

void WeaBullet::init(bool special, int idx) {
    setVisible(true);
    _idx = idx;
    _bullet->restart();
    switch (_kind) {
        case WEA_TYPE_GUN:
            _speed = GUN_SPEED;
            if (!special) _bullet->pause();
            break;
        case WEA_TYPE_MISS:
            _speed = MISSILE_SPEED;
            // Moved before it starts, so that no smoke rises where the last flight ended.
            _trail->setEmitter(position());
            _trail->start();
            break;
        case WEA_TYPE_LASER:
            _speed = LASER_SPEED;
            _chargeLeft = LASER_CHARGE;
            _aheadOfRauk = x() - _rauk.x();
            showCharge();
            break;
    }
    continueGame();
}

bool WeaBullet::move() {
    // At speed 2 the 60 frames of charge take 30. The laser keeps its distance from the unit
    // meanwhile, and flies only from the call after the charge reaches 0.
    if (_chargeLeft > 0) {
        _chargeLeft = std::max(0.0, _chargeLeft - _speedMul);
        setX(_rauk.x() + _aheadOfRauk);
        showCharge();
        if (_chargeLeft == 0) playSound(SOUND_LASER);
        return false;
    }
    setX(x() + _speed * _speedMul);
    if (_kind == WEA_TYPE_MISS) {
        // A missile moves 1, 1.2, then 1.4 points, 19 over its first ten frames at speed 1.
        _speed += MISSILE_THRUST * _speedMul;
        _trail->setEmitter(position());
    }
    return true;
}

void WeaBullet::showCharge() {
    // Grows from half size at the start of the charge to full size at its end.
    _charge->setScale(1 - 0.5 * _chargeLeft / LASER_CHARGE);
    _charge->setVisible(_chargeLeft > 0);
    _bullet->setVisible(_chargeLeft == 0);
}

// The trail stays on the clock, so that its smoke clears.
void WeaBullet::hide() {
    setVisible(false);
    _bullet->leaveClock();
    if (_charge) _charge->leaveClock();
    if (_trail) _trail->stop();
}

void WeaBullet::continueGame() {
    _clock.animate(*_bullet);
    if (_charge) _clock.animate(*_charge);
    if (_trail) _clock.animate(*_trail);
}

}  // namespace game
