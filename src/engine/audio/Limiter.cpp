#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Ogg.h"

namespace engine {
namespace {

/// Recovering over a quarter of a second keeps the gain from following single waves, which would distort them.
constexpr float RECOVERY_PER_FRAME = 1 / (0.25F * SAMPLE_RATE);

}  // namespace

void Limiter::process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += SAMPLES_PER_FRAME) {
        const float peak = std::max({CEILING, std::abs(samples[i]), std::abs(samples[i + 1])});
        _gain = std::min(_gain + (1 - _gain) * RECOVERY_PER_FRAME, CEILING / peak);
        samples[i] *= _gain;
        samples[i + 1] *= _gain;
    }
}

}  // namespace engine
