#pragma once

namespace game {

/// Chooses the battle's music. One track carries over from stage to stage until something else has played.
class BattleMusic {
public:
    void playBgm();
    void playBossBgm();
    /// Something else has taken the music over, so the next stage draws a new track.
    void forgetTrack() { _trackRuns = false; }

private:
    bool _trackRuns = false;
};

}  // namespace game
