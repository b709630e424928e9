#pragma once

#include "game/Prelude.h"
#include "game/screens/lobby/LobbyCamera.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ArrowCircle;
class DrawBgLight;
class RaukAni;

/// The lobby's scene: the room, the unit, and the props of the two reveals. It is furnished in the order declared.
class Hangar : public Sprite {
public:
    Hangar();
    void addChest();
    void addEffects();
    /// Puts the unit on the turntable, in its entrance pose.
    void admit(std::shared_ptr<RaukAni> unit);

    /// The lights go down for a reveal, so that its glow stands out.
    void dimLights(bool dimmed);
    /// The unit leaves for the battle: at a slide in full armour, otherwise on foot.
    void sendOff();

    LobbyCamera& camera() { return _camera; }
    RaukAni& unit() const { return *_unit; }
    engine::SkeletonAnimation& chest() const { return *_chest; }
    DrawBgLight& gradeGlow() const { return *_gradeGlow; }
    ArrowCircle& itemDisplay() const { return *_itemDisplay; }
    engine::ParticleSystem& charge() const { return *_charge; }

private:
    LobbyCamera _camera{*this};
    std::shared_ptr<Image> _room;
    std::shared_ptr<engine::SkeletonAnimation> _chest;
    std::shared_ptr<DrawBgLight> _gradeGlow;
    std::shared_ptr<ArrowCircle> _itemDisplay;
    std::shared_ptr<engine::ParticleSystem> _charge, _floorMotes;
    std::shared_ptr<RaukAni> _unit;
    Scope _scope;
};

}  // namespace game
