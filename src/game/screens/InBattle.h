#pragma once

#include "game/Prelude.h"

namespace game {

class BatRaukAni;

enum class PlayStatus {
    PLAY_START,   ///< The unit comes in.
    PLAY_BATTLE,  ///< The fight.
    PLAY_END,     ///< The stage is cleared and the unit leaves.
    PLAY_DIE,     ///< The unit is down; the monsters go on.
    PLAY_TUTO,    ///< The scripted first fight.
};

/// The two special skills, in the order of their buttons.
enum class Special { Unit, Weapon };

/// The moments at which the tutorial's script and its fight hand over to each other.
enum class TutoCue { SpawnFirst, Fight, BossAttacks, Dash, DashEnded, Special, WavesDone };

/// The battle screen: plays stage after stage until the player returns to the lobby.
class InBattle : public Sprite {
public:
    using enum PlayStatus;

    explicit InBattle(class Game&) { setVisible(false); }

    void initialize(bool /*fromNavigation*/ = true) {}
    void disposeTemporarily() {}

    // The stage cycle.
    void initStageInter() {}
    void nextStageInit() {}
    void restartStage() {}
    void gotoGame() {}
    void actTimemachine() {}

    // Speed and pause.
    void setSpeedMul(double /*multiplier*/) {}
    /// False, and nothing changes, outside the fight and while a special skill freezes it.
    bool pauseGame(bool /*showPanel*/ = true) { return false; }
    void continueGame() {}

    // The player's actions.
    void useRaukDash() {}
    bool readyRaukSkill(Special /*special*/) { return false; }
    /// False when healing would not help; no meat is spent then.
    bool useMeatItem() { return false; }

    // The outcome of the supply ship's video.
    void actItemShip() {}
    void outItemShip() {}

    void storyAct(TutoCue /*cue*/) {}

    bool tutoFlag() const { return false; }
    BatRaukAni& getRauk() const;
};

}  // namespace game
