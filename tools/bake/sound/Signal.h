/*
 * Holds the sample types, unit conversions and filter that the sound code shares. Curves and
 * options speak in seconds, decibels, semitones and hertz; the helpers turn these into frame
 * counts and factors at the one fixed sample rate.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace sound {

constexpr int SAMPLE_RATE = 44100;
constexpr double TAU = 2 * std::numbers::pi;

/// One instant of stereo sound.
struct Frame {
    // SoundFont::record has FluidSynth write straight into frames, so left and right must stay two
    // adjacent floats in this order.
    float left = 0;
    float right = 0;
};

using Mono = std::vector<float>;
using Stereo = std::vector<Frame>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double fromSemitones(double semitones) {
    return std::exp2(semitones / 12);
}

/// A state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    void tune(double hertz, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the frequency stops at
        // 0.45 of it, 19845 Hz. The filter's memory is untouched, which allows retuning on each
        // sample.
        _gain = std::tan(std::numbers::pi * std::fmin(hertz / SAMPLE_RATE, 0.45));
        _damping = 1 / resonance;
    }

    Bands split(double input) {
        const double band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
        const double low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        // Scaled by the damping, the band peaks at a gain of 1 whatever the resonance, and the
        // three bands add up to the input.
        return {low, band * _damping, input - _damping * band - low};
    }

private:
    double _gain = 0;
    double _damping = 1;
    double _band = 0;
    double _low = 0;
};

}  // namespace sound
