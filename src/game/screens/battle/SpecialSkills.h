#pragma once

#include "game/Prelude.h"
#include "game/screens/battle/BattleState.h"

namespace game {

class BattleScene;
class BattleTempo;
class CoolTimes;

/// Stages the two special skills: the freeze, the pilot's portrait and the dimmed scenery, and then the attack.
class SpecialSkills {
public:
    SpecialSkills(BattleState& state, BattleScene& scene, BattleTempo& tempo, CoolTimes& coolTimes)
        : _state(state), _scene(scene), _tempo(tempo), _coolTimes(coolTimes) {}

    /// Starts a special if the unit is free to. Its cool time is the button's business.
    bool readyRaukSkill(Special special);
    /// One frame of a freeze.
    void stepFreeze();
    void clearDim();

private:
    void actSuperSkill();
    void thaw();

    BattleState& _state;
    BattleScene& _scene;
    BattleTempo& _tempo;
    CoolTimes& _coolTimes;
    Special _nowSuperSkill = Special::Unit;
    Scope _scope;
};

}  // namespace game
