#pragma once

#include "engine/audio/Mixer.h"
#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

class BattleHost;
class WeaEffSp;

/// The sub-weapon pod that hovers beside the battle unit. It decides when to fire; `WeaEffSp` does the rest.
class BatWeaponObj : public Sprite {
public:
    explicit BatWeaponObj(const DisplayObject& rauk);

    void setGame(BattleHost& inBattle) { _inBattle = &inBattle; }
    void setWeaEffSp(WeaEffSp& layer) { _weaEffSp = &layer; }
    void setSpeedMul(double speedMul) { _speedMul = speedMul; }

    /// Shows `item` as the front or back part; null shows the empty mount.
    void changeMyWeapon(rules::Part part, const EqpPtr& item);

    /// Readies the pod for a stage.
    void init();
    /// One frame. Without `fireOn` it hovers, and its timer stands still.
    void enterHandler(bool fireOn);
    void useSuperAttack();
    void stopWeaponSound();

private:
    void hover();
    void fireBurstShot();
    void fireStreamShot();
    void kickAndFire(bool special, Point kick);
    void reload();

    const DisplayObject& _rauk;
    BattleHost* _inBattle = nullptr;
    WeaEffSp* _weaEffSp = nullptr;
    std::shared_ptr<Image> _aImg, _wImg;
    double _speedMul = 1;

    double _hoverPhase = 0;
    double _hoverStep = 0;
    /// Frames for which the pod stays lowered after a shot.
    double _shotMoveDelay = 0;

    rules::WeaponKind _kind = rules::WEA_TYPE_GUN;
    int _cooltime = 0;
    double _untilShot = 0;
    int _burstLeft = 0;
    /// Shots left of the gun special's stream.
    int _superGunCnt = 0;
    engine::SoundChannel _gunSc;
};

}  // namespace game
