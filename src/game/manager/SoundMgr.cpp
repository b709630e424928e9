/*
 * Plays effects and music through the mixer according to two saved switches. Music is remembered
 * in two lists: the tracks asked for, and the channels sounding now. Muting or pausing empties
 * only the channels, so the tracks can be started again later.
 */
#include "game/manager/SoundMgr.h"

#include <algorithm>

#include "game/gameManager/SaveMgr.h"

namespace game {

using engine::Mixer;

void SoundMgr::init() {
    const SoundOptions options = SaveMgr::getInstance().loadOptionLocal().value_or(SoundOptions{});
    _effectsOn = options.sound;
    _musicOn = options.music;
}

engine::SoundChannel SoundMgr::playSound(SoundClip clip, int repeats, double startMs) {
    if (!_effectsOn) return {};
    // The mixer takes seconds, so 1500 ms becomes 1.5.
    return Mixer::getInstance().play(clip, {.repeats = repeats, .start = engine::Seconds(startMs / 1000)});
}

void SoundMgr::playMusic(SoundClip track, int repeats) {
    if (std::ranges::find(MUSIC_TRACKS, track) == MUSIC_TRACKS.end()) return;
    // Noted even while music is off, so that switching it on later starts the track.
    _tracks.push_back(track);
    startTrack(track, repeats);
}

void SoundMgr::stopMusic() {
    stopTracks();
    _tracks.clear();
}

void SoundMgr::stopAll() {
    stopMusic();
    Mixer::getInstance().stopAll();
}

void SoundMgr::setSVolume(double volume) {
    _effectsOn = volume == 1;
    saveSwitches();
}

void SoundMgr::setMVolume(double volume) {
    _musicOn = volume == 1;
    restartTracks();
    saveSwitches();
}

void SoundMgr::pauseSound() {
    // Set before anything else, as it makes mVolume 0 and keeps tracks requested meanwhile silent.
    _paused = true;
    stopTracks();
}

void SoundMgr::continueSound() {
    // Without a pause before it, a restart would throw playing music back to its beginning.
    if (!_paused) return;
    _paused = false;
    restartTracks();
}

void SoundMgr::startTrack(SoundClip track, int repeats) {
    if (mVolume() == 1) _trackChannels.push_back(Mixer::getInstance().play(track, {.repeats = repeats}));
}

void SoundMgr::stopTracks() {
    for (const engine::SoundChannel& channel : _trackChannels) channel.stop();
    _trackChannels.clear();
}

void SoundMgr::restartTracks() {
    stopTracks();
    // Repeat counts aren't kept, so tracks come back endless.
    for (SoundClip track : _tracks) startTrack(track, ENDLESS);
}

void SoundMgr::saveSwitches() const {
    SaveMgr::getInstance().saveOptionLocal({.sound = _effectsOn, .music = _musicOn});
}

}  // namespace game
