#pragma once

#include <span>

namespace engine {

/// Turns a mix down at once where it would clip, and slowly up again.
class Limiter {
public:
    static constexpr float CEILING = 0.95F;

    /// Works in place on the next stretch of interleaved stereo.
    void process(std::span<float> samples);

private:
    float _gain = 1;
};

}  // namespace engine
