#pragma once

namespace game {

/// Where the camera keeps the unit on the screen, and the ground line.
inline constexpr double RAUK_OX = 220;
inline constexpr double RAUK_OY = 332;
/// Points a frame at battle speed 1: the unit's walk, and the drift of the world between fights.
inline constexpr double RAUK_MOVE_SPEED = 3;
inline constexpr double RAUK_MOVE_START = 0.3;
/// The dash and its pushes are measured in this.
inline constexpr double RAUK_DASH_DIST = 150;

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

/// The few facts of a visit that every part of the battle asks about.
struct BattleState {
    using enum PlayStatus;

    bool tutoFlag = false;
    PlayStatus playStatus = PLAY_START;
    bool pauseFlag = false;
    /// The way back to the lobby has been taken, and nothing may start any more.
    bool leaving = false;
    /// Every frame counter of the fight falls by this much a frame.
    double speedMul = 1;
    /// The running number of laser shots in this stage.
    int bulletIdx = 1;

    /// Frames left of a special skill's two freezes: all stands still, and then all but the unit.
    double superPauseT = 0;
    double superPauseT2 = 0;

    bool frozen() const { return superPauseT > 0 || superPauseT2 > 0; }
    bool halted() const { return pauseFlag || frozen() || leaving; }
    bool fighting() const { return playStatus == PLAY_BATTLE || playStatus == PLAY_TUTO; }
    /// The player is in charge of a running fight.
    bool inPlay() const { return playStatus == PLAY_BATTLE && !halted(); }
};

}  // namespace game
