#pragma once

#include "engine/display/ParticleSystem.h"
#include "game/Prelude.h"
#include "rules/Equipment.h"

namespace game {

/// One pooled shot of the sub-weapon: a gun bullet, a missile with its trail, or a laser that charges first.
class WeaBullet : public Sprite {
public:
    static constexpr double LASER_CHARGE = 60;

    /// `trail` is a missile's, and a sibling in the same layer.
    WeaBullet(rules::WeaponKind kind, const DisplayObject& rauk, std::shared_ptr<engine::ParticleSystem> trail);

    /// Starts a flight from where it stands. `idx` is a laser's shot number.
    void init(bool special, int idx = 0);
    /// One frame; false while a laser charges.
    bool move();
    void hide();
    int idx() const { return _idx; }

    void setSpeedMul(double speedMul) { _speedMul = speedMul; }
    void pauseGame() { _clock.clear(); }
    void continueGame();

private:
    void showCharge();

    rules::WeaponKind _kind;
    const DisplayObject& _rauk;
    std::shared_ptr<MovieClip> _bullet;
    std::shared_ptr<MovieClip> _charge;
    std::shared_ptr<engine::ParticleSystem> _trail;

    int _idx = 0;
    double _speed = 0;
    double _chargeLeft = 0;
    double _aheadOfRauk = 0;
    double _speedMul = 1;
    Scope _clock;
};

}  // namespace game
