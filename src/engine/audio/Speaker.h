#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include <SDL_mixer.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Ogg.h"
#include "engine/audio/Worker.h"

namespace engine {

/// The sound device. Every call returns at once: opening, decoding and starting happen on other threads.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// `file` is an Ogg file that lasts as long as the program.
    void start(std::uint64_t id, std::string_view file, const Playback& playback);
    void stop(std::uint64_t id);
    void stopAll();

private:
    /// A sound from its start until it is stopped or its channel goes to another.
    struct Sound {
        Mix_Chunk chunk{};
        /// A track is decoded as it plays, on the device's thread.
        std::optional<OggStream> track;
        int channel = -1;
    };

    // These, and the fields down to `_silence`, belong to the `_control` thread.
    void open();
    void startEffect(Sound& sound, std::string_view file, const Playback& playback);
    void startTrack(Sound& sound, std::string_view file, const Playback& playback);
    void play(Sound& sound, std::span<float> samples, int repeats);

    bool _open = false;
    std::map<std::uint64_t, Sound> _sounds;
    /// Short clips are decoded once and kept, by their file's address.
    std::map<const char*, Samples> _effects;
    /// What a track's channel plays, over and over, for the decoder to write over.
    Samples _silence;

    Limiter _limiter;
    Worker _control;
};

}  // namespace engine
