#pragma once

#include <deque>

#include "game/Prelude.h"
#include "rules/Waves.h"
#include "rules/Worlds.h"

namespace game {

class BattleHost;
class BattleScene;
class MonAni;
class MonShotAni;
struct BattleState;

/// The monsters and shots of one world: made once, pooled by role, and put on the field in depth order.
class MonsterField {
public:
    MonsterField(const BattleState& state, BattleScene& scene, BattleHost& host);
    ~MonsterField();

    /// Builds the roster of the current stage's world, unless it is the one in use.
    void makePreMon();
    void destroyAllMon();

    /// Brings a monster on beyond the right edge of the screen.
    void makeMon(rules::WaveMember member);
    /// Takes a monster off the field, back to its pool.
    void dieMon(MonAni& monster);
    /// Takes them all off, without rewards.
    void dismissAll();

    /// Skipped while every shot of the monster's kind is in the air.
    void makeMonShot(const MonAni& monster);
    void destroyMonShot(MonShotAni& shot);

    /// In spawn order, the dying ones included.
    std::span<MonAni* const> active() const { return _vMonActive; }
    void stepMonsters();

    void setSpeedMul(double speedMul);
    void pauseGame();
    void continueGame();

private:
    template <class T>
    using Pools = std::array<std::deque<T*>, std::tuple_size_v<rules::Roster>>;

    void enlist(const rules::RosterRow& row, int place);
    void bringOn(std::shared_ptr<DisplayObject> skeleton);

    const BattleState& _state;
    BattleScene& _scene;
    BattleHost& _host;
    std::optional<rules::World> _bStageType;
    std::vector<std::unique_ptr<MonAni>> _vMonAniAll;
    std::vector<std::unique_ptr<MonShotAni>> _vMonShotAll;
    Pools<MonAni> _idleMonsters;
    Pools<MonShotAni> _idleShots;
    std::vector<MonAni*> _vMonActive;
};

}  // namespace game
