#pragma once

#include <optional>

#include "game/gameManager/BuffMgr.h"

namespace game {

class BattleScene;
class MonsterField;
struct BattleState;

/// How fast the battle runs, and whether it runs at all.
class BattleTempo : public BattleSpeedControl {
public:
    BattleTempo(BattleState& state, BattleScene& scene, MonsterField& field)
        : _state(state), _scene(scene), _field(field) {}

    /// The speed that the player has bought, or that of a speed buff which is still running.
    void init();
    /// While the actors are held, the new speed waits until they go on.
    void setSpeedMul(double speedMul);
    void setDefaultSpeedMul() override;
    /// The speed buff only helps a player who has bought no speed.
    static bool speedBuffHelps();
    void setBuffedSpeedMul();

    /// False, and nothing changes, outside the fight and while a special skill freezes it.
    bool pauseGame(bool showPanel);
    void continueGame();

    /// Hold and release every actor's animation.
    void pauseAllAni();
    void continueAllAni();

private:
    BattleState& _state;
    BattleScene& _scene;
    MonsterField& _field;
    bool _held = false;
    std::optional<double> _waitingSpeed;
};

}  // namespace game
