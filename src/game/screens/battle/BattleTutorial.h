#pragma once

#include "game/screens/battle/BattleState.h"

namespace game {

struct BattleVisit;

/// The battle's side of the first fight. It takes turns with the dialogue player's script: the fight runs up to the
/// next thing to explain, and stands still until the script gives the next cue.
class BattleTutorial {
public:
    explicit BattleTutorial(BattleVisit& battle) : _battle(battle) {}

    /// Opens the script over an empty world.
    void begin();
    /// The unit has come in.
    void startWalking() { _tutoIdx = Phase::Approach; }
    void storyAct(TutoCue cue);
    void enterHandler();

private:
    enum class Phase {
        Opening,     ///< The scenery pans behind the first lines.
        Approach,    ///< The unit walks up to its first monster.
        Waiting,     ///< The script has the word.
        FirstFight,  ///< The unit fights, but leaves the first blow to the mid-boss.
        FullFight,
    };

    /// One step of the walk; false when a monster bars the way, and the unit then stands.
    bool walk();
    void stepFirstFight();
    void stepMonsters();
    void resumeFight(Phase phase);
    void holdForScript();
    void handOver();

    BattleVisit& _battle;
    Phase _tutoIdx = Phase::Opening;
};

}  // namespace game
