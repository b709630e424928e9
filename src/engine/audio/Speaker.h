#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include <SDL_mixer.h>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Ogg.h"
#include "engine/audio/Worker.h"

namespace engine {

/// The sound device. Every call returns at once: opening, decoding and starting happen on threads of its own.
class Speaker {
public:
    Speaker();
    ~Speaker();

    /// `file` is an Ogg file that lasts as long as the program.
    void start(std::uint64_t id, std::string_view file, const Playback& playback);
    void stop(std::uint64_t id);
    void stopAll();

private:
    using SharedSamples = std::shared_ptr<Samples>;

    /// A sound from its request until it is stopped or its channel goes to another. Until it has a channel, a track's
    /// samples belong to the decoder.
    struct Sound {
        Playback playback;
        SharedSamples samples;
        Mix_Chunk chunk{};
        int channel = -1;
    };

    // These, and the fields down to `_effects`, belong to the `_control` thread.
    void open();
    void load(std::uint64_t id, std::string_view file);
    void begin(std::uint64_t id);

    bool _open = false;
    std::map<std::uint64_t, Sound> _sounds;
    /// Short clips are decoded once and kept, by their file's address. A track lives only as long as its `Sound`.
    std::map<const char*, SharedSamples> _effects;

    Limiter _limiter;
    Worker _control;
    /// Tracks take long enough to decode that effects must not queue behind them.
    Worker _trackDecoder;
};

}  // namespace engine
