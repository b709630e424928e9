#pragma once

#include <array>

#include "game/objects/battle/BattleHost.h"
#include "game/screens/battle/BattleState.h"

namespace game {

class BattleScene;

/// The cool times of the unit's three actions and two special skills, as the bottom bar's buttons show them.
class CoolTimes {
public:
    explicit CoolTimes(BattleScene& scene) : _scene(scene) {}

    /// Makes everything ready, and reads the full times from the player's stats.
    void initSkillCool();
    void restart(RaukAction action);
    void restart(Special special);
    void enterHandler(double speedMul);

private:
    /// In frames.
    struct Gauge {
        int full = 1;
        double left = 0;

        /// False when it had run out already.
        bool drain(double frames);
        double share() const { return left / full; }
    };

    BattleScene& _scene;
    std::array<Gauge, 3> _actions;
    std::array<Gauge, 2> _specials;
};

}  // namespace game
