#pragma once

namespace game {

class BattleScene;
class CoolTimes;
class HitRules;
struct BattleState;

/// Moves the unit through a fight, with the camera behind it, and carries out the player's dash and heal.
class UnitControl {
public:
    UnitControl(const BattleState& state, BattleScene& scene, const HitRules& hits, CoolTimes& coolTimes)
        : _state(state), _scene(scene), _hits(hits), _coolTimes(coolTimes) {}

    /// One frame of dashing, walking or fighting.
    void enterHandler();
    /// One step forward, at `speed` points a frame of battle time.
    void advance(double speed);

    /// Dashes if the unit is free to.
    void useRaukDash();
    void actRaukDash();
    /// The run inside the dash's animation starts or ends.
    void controlRaukDash(bool start);

    /// False when healing would not help.
    bool useMeatItem();

private:
    void aimDash(double speed);
    void moveRaukDash();

    const BattleState& _state;
    BattleScene& _scene;
    const HitRules& _hits;
    CoolTimes& _coolTimes;
    double _raukDashX = 0;
    double _raukDashSpeed = 0;
};

}  // namespace game
