#pragma once

#include "game/Prelude.h"

namespace game {

struct BattleVisit;

/// Leads from stage to stage: the unit's entry, the clear, a story in between, defeat and retry, and the ways out.
class StageCycle {
public:
    explicit StageCycle(BattleVisit& battle) : _battle(battle) {}

    /// The first stage of a visit, which also brings in the bars.
    void initStageInter();
    void clearStage();
    /// The story that followed a clear is over.
    void endStory();
    void dieRauk();
    void restartStage();

    /// The ways back to the lobby. Only the first one taken counts.
    void gotoGame();
    void actTimemachine();

private:
    void initStage();
    void initBattle();
    void advanceStage();
    void retryStage();
    void sweepStage();
    void nextStageInit();
    void disarmBars();
    void showStageMask(bool shown);
    /// False when the battle is being left already.
    bool beginLeaving();

    BattleVisit& _battle;
    bool _awaitingStory = false;
    Scope _steps;
};

}  // namespace game
