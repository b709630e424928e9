#pragma once

#include "game/objects/battle/Flare.h"
#include "game/objects/battle/RaukExSkill.h"
#include "rules/Equipment.h"

namespace game {

class BatWeaponObj;
class WeaBullet;

/// The layer of everything that the sub-weapon puts on the field, and of the unit's special wave. All of it is built
/// once, for the weapon that is worn when the layer is made.
class WeaEffSp : public Sprite {
public:
    WeaEffSp(BatWeaponObj& pod, BattleHost& inBattle);

    /// One shot from a point of this layer. Without a free bullet it is dropped.
    void fire(bool special, Point from);
    void actRaukExSkill(double x) { _exSkill.start(x, _speedMul); }

    AttackRoll getAtt() const { return _critical.roll(rollDamage(_att)); }
    /// With the research bonus of this weapon's special.
    AttackRoll getSpAtt() const { return _critical.roll(rollDamage(_spAtt)); }

    void enterHandler();
    void setSpeedMul(double speedMul);
    /// Holds the bullets and the wave. Flashes, blasts and the weapon's special play out.
    void pauseGame();
    void continueGame();

private:
    struct Flight {
        WeaBullet* bullet;
        bool special;
    };

    void buildGun();
    void buildMissile();
    void buildLaser();
    void buildBullets(int count);
    void buildSpecial(std::string_view skeleton, double scale);
    std::shared_ptr<MovieClip> addFlash(std::string_view stem, double scale, double shade = Flare::SHADE);

    bool launch(Point from, bool special = false, int idx = 0);
    /// False when the bullet is spent.
    bool fly(const Flight& flight);
    void flashHit(Point at);
    void playSpecial(Point at);
    void strikeSpecial();

    BattleHost& _inBattle;
    WeaponHits _hits;
    RaukExSkill _exSkill;
    rules::WeaponKind _kind{};
    int _att = 0;
    int _spAtt = 0;
    Critical _critical;
    double _speedMul = 1;

    std::vector<WeaBullet*> _freeBullets;
    std::vector<Flight> _flights;
    std::shared_ptr<MovieClip> _fireEff;
    /// Sparks or blasts, used in turn.
    std::vector<std::shared_ptr<MovieClip>> _hitEffs;
    std::size_t _hitEffIdx = 0;
    /// The special's blast or beam, and the skeleton that plays under it.
    std::shared_ptr<MovieClip> _sHitEff;
    std::shared_ptr<engine::SkeletonAnimation> _spAni;
    /// Frames until the laser special strikes.
    double _superEffT = 0;
    Scope _scope;
};

}  // namespace game
