#pragma once

#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Singleton.h"
#include "game/manager/Sounds.h"

namespace game {

/// Plays the game's effects and music, and keeps the player's two switches for them.
class SoundMgr : public engine::Singleton<SoundMgr> {
public:
    static constexpr SoundClip C_CLICK = SOUND_CLICK;
    static constexpr SoundClip C_WARN = SOUND_WARN;
    static constexpr int ENDLESS = 99999;

    /// Takes the switches from the option file; without one both are on.
    void init();

    /// Plays an effect `repeats` times in a row. While effects are off the channel is empty, and safe to stop.
    engine::SoundChannel playSound(SoundClip clip, int repeats = 1, double startMs = 0);
    void playCSound(SoundClip common, int repeats = 1, double startMs = 0) { playSound(common, repeats, startMs); }

    /// Starts a track beside whatever plays already. A clip that is no track is ignored.
    void playMusic(SoundClip track, int repeats = ENDLESS);
    void stopMusic();
    void stopAll();

    /// The effects and music switches, 1 or 0. Setting anything but 1 turns one off; either is saved at once.
    int sVolume() const { return _effectsOn; }
    int mVolume() const { return _musicOn && !_paused; }
    void setSVolume(double volume);
    void setMVolume(double volume);

    /// Silences the music while the game is in the background; it comes back from the start of its track.
    void pauseSound();
    void continueSound();

    /// The volume of music right now, for other players of sound that follow the switch.
    double getMusicSt() const { return mVolume(); }

private:
    void startTrack(SoundClip track, int repeats);
    void stopTracks();
    void restartTracks();
    void saveSwitches() const;

    bool _effectsOn = true;
    bool _musicOn = true;
    bool _paused = false;
    /// The tracks asked for since the last stop, heard or not.
    std::vector<SoundClip> _tracks;
    std::vector<engine::SoundChannel> _trackChannels;
};

/// Plays an effect once.
inline engine::SoundChannel playSound(SoundClip clip) {
    return SoundMgr::getInstance().playSound(clip);
}

}  // namespace game
