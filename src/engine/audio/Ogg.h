#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

/// Every clip is baked, and the device opened, in this one format: interleaved stereo floats.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int SAMPLES_PER_FRAME = 2;
using Samples = std::vector<float>;

/// How long an Ogg Vorbis file plays, read from its last page without decoding. 0 if it has no page.
Seconds oggLength(std::string_view file);

/// The samples of an Ogg Vorbis file; none if it is damaged or in another format.
Samples decodeOgg(std::string_view file);

/// Decodes an Ogg Vorbis file piece by piece: from `start` to its end, `repeats` times.
class OggStream {
public:
    explicit OggStream(std::string_view file, Seconds start = {}, int repeats = 1);
    ~OggStream();

    /// Fills `into` from the front, and returns how many samples it had left to give.
    std::size_t read(std::span<float> into);

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
    Seconds _start;
    int _repeatsLeft;
};

}  // namespace engine
