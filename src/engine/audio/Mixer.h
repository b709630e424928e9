#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace engine {

class Speaker;

/// How a clip is to be played.
struct Playback {
    int repeats = 1;
    Seconds start{};  ///< Where in the clip each repeat begins.
    double volume = 1;
};

/// One playing of a clip. An empty channel, or one whose sound is over, ignores every call.
class SoundChannel {
public:
    SoundChannel() = default;

    /// Whether a sound was ever started on it.
    explicit operator bool() const { return _id != 0; }

    bool isPlaying() const;
    void stop() const;

private:
    friend class Mixer;
    explicit SoundChannel(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

/// Plays embedded clips, any number at once. It keeps account of them on the run's clock, so it behaves the same
/// with or without a device; without one nothing is decoded.
class Mixer : public Singleton<Mixer> {
public:
    /// A clip that is playing.
    struct Voice {
        std::string clip;
        Playback playback;
        Seconds end;
    };

    Mixer();
    ~Mixer();

    /// Makes sounds started from now on audible. Returns at once; if there is no device, the game stays silent.
    void openDevice();

    /// Throws `MissingAsset` for a clip that was never baked.
    SoundChannel play(std::string_view clip, const Playback& playback = {});
    void stopAll();

    /// What is playing, oldest first.
    std::vector<Voice> playing() const;
    /// Whether the clip is playing at a volume above 0.
    bool isAudible(std::string_view clip) const;
    int timesStarted(std::string_view clip) const;

private:
    friend class SoundChannel;

    std::map<std::uint64_t, Voice> _voices;
    std::map<std::string, int, std::less<>> _timesStarted;
    std::unique_ptr<Speaker> _speaker;
};

}  // namespace engine
