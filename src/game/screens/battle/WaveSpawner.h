#pragma once

#include "rules/Waves.h"

namespace game {

class BattleMusic;
class BattleScene;
class MonsterField;
struct BattleState;

/// Sends the waves of a stage onto the field one after another, and announces its bosses.
class WaveSpawner {
public:
    WaveSpawner(const BattleState& state, BattleScene& scene, MonsterField& field, BattleMusic& music)
        : _state(state), _scene(scene), _field(field), _music(music) {}

    /// Deals the waves of the current stage anew.
    void initMonPattern();
    /// Spawns the next wave; false when there is none left.
    bool nextMon();
    /// Whether the wave spawned last held a boss.
    bool bossFlag() const { return _bossFlag; }

private:
    const BattleState& _state;
    BattleScene& _scene;
    MonsterField& _field;
    BattleMusic& _music;
    std::vector<rules::Wave> _waves;
    std::size_t _spawned = 0;
    bool _bossFlag = false;
};

}  // namespace game
