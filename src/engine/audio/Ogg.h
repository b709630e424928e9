#pragma once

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

}  // namespace engine
