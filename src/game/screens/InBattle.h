#pragma once

#include "game/Prelude.h"
#include "game/screens/battle/BattleState.h"

namespace game {

class BatRaukAni;
class Game;
struct BattleVisit;

/// The battle screen: plays stage after stage until the player returns to the lobby. It lives for the whole run and
/// builds a `BattleVisit` each time it is entered; between visits its operations do nothing.
class InBattle : public Sprite {
public:
    using enum PlayStatus;

    explicit InBattle(Game& game);
    ~InBattle() override;

    Game& game() const { return _game; }

    /// Builds the scene in steps behind the loading overlay, and then enters it.
    void initialize();
    void disposeTemporarily();

    // The stage cycle.
    /// Brings in the unit and the bars. In the tutorial the script says when.
    void initStageInter();
    /// Sets up the next stage after the story that the battle opened.
    void nextStageInit();
    void restartStage();
    void gotoGame();
    /// The service has turned time back: plays the effect and leaves.
    void actTimemachine();

    // Speed and pause.
    void setSpeedMul(double multiplier);
    /// False, and nothing changes, outside the fight and while a special skill freezes it.
    bool pauseGame(bool showPanel = true);
    void continueGame();

    // The player's actions.
    void useRaukDash();
    bool readyRaukSkill(Special special);
    /// False when healing would not help; no meat is spent then.
    bool useMeatItem();

    // The outcome of the supply ship's video.
    void actItemShip();
    void outItemShip();

    void storyAct(TutoCue cue);

    /// The battle being played; null between visits and while its scene is being built.
    BattleVisit* visit() const { return _entered ? _visit.get() : nullptr; }
    // For the bars, from the moment they are built.
    bool tutoFlag() const;
    BatRaukAni& getRauk() const;

private:
    void drawGame(std::size_t step);

    Game& _game;
    std::unique_ptr<BattleVisit> _visit;
    bool _entered = false;
};

}  // namespace game
