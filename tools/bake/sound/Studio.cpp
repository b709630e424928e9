/*
 * Mixes sounds, measures their loudness and finishes the result. Callers add sounds with mixInto
 * and hand the sum to master, which adds the room, removes rumble, folds a loop, sets the
 * loudness, limits the peaks and trims or fades the end. That order matters: loudness is measured
 * on what will be heard, and the limiter's fixed ceiling only makes sense after the gain.
 */
#include "Studio.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

#include "Text.h"

namespace sound {
namespace {

/// Leaves room for the overshoot that Vorbis adds.
constexpr float CEILING = 0.78F;
constexpr float INAUDIBLE = 0.0006F;
constexpr double BUTTERWORTH = 0.707;

float peakOf(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void scale(Frame& frame, double gain) {
    frame.left *= static_cast<float>(gain);
    frame.right *= static_cast<float>(gain);
}

/// A ring of past samples.
class Delay {
public:
    // The length must not be zero, since `oldest` and `push` index the ring at once.
    Delay(std::size_t frames) : _ring(frames) {}

    std::size_t length() const { return _ring.size(); }
    // The slot about to be overwritten holds the sample pushed a full length ago, so read it
    // before pushing.
    double oldest() const { return _ring[_next]; }

    void push(double sample) {
        _ring[_next] = std::abs(sample) < 1e-20 ? 0 : sample;  // denormal numbers are very slow
        if (++_next == _ring.size()) _next = 0;
    }

    /// Smears a sample in time without colouring it.
    double diffuse(double sample) {
        // A Schroeder all-pass: feeding back 0.6 and taking 0.6 away again leaves each frequency
        // equally loud and only spreads it in time.
        const double delayed = oldest();
        const double fed = sample + 0.6 * delayed;
        push(fed);
        return delayed - 0.6 * fed;
    }

private:
    std::vector<double> _ring;
    std::size_t _next = 0;
};

/// The echoes of a room: eight damped delay lines that feed each other.
Stereo reverberate(const Stereo& dry, double seconds) {
    constexpr std::size_t LINES = 8;
    std::array<Delay, 4> diffusers{142, 107, 379, 277};
    // Lengths in samples, from 23 to 69 ms. No two share a factor, so their echoes seldom
    // coincide.
    std::array<Delay, LINES> lines{1031, 1327, 1523, 1871, 2053, 2393, 2687, 3061};
    std::array<double, LINES> damped{};
    std::array<double, LINES> feedback{};
    for (std::size_t n = 0; n < LINES; ++n) {
        // Longer lines lose more per pass, so that all of them fall by 60 dB in `seconds`. For one
        // second, 1031 samples cost 1.4 dB and 3061 cost 4.2 dB.
        feedback[n] = fromDecibels(-60 * static_cast<double>(lines[n].length()) / (seconds * SAMPLE_RATE));
    }
    Filter rumble;
    rumble.tune(180, BUTTERWORTH);

    // The extra length lets the echoes die away after the dry sound ends.
    Stereo wet(dry.size() + framesIn(seconds));
    for (std::size_t i = 0; i < wet.size(); ++i) {
        double input = rumble.split((i < dry.size() ? dry[i].left + dry[i].right : 0) * 0.2 + 1e-12).high;
        for (Delay& diffuser : diffusers) input = diffuser.diffuse(input);
        // Moves only 0.6 of the way to the new value, a low-pass in the loop that makes high
        // echoes fade sooner.
        for (std::size_t n = 0; n < LINES; ++n) damped[n] += 0.6 * (lines[n].oldest() * feedback[n] - damped[n]);
        // Taking a quarter of the sum from each line is a Householder reflection, which mixes the
        // lines without changing their total energy. The decay therefore depends on `feedback` and
        // the damping alone; another factor here could make the echoes grow.
        const double shared = std::accumulate(damped.begin(), damped.end(), 0.0) * 2 / LINES;
        for (std::size_t n = 0; n < LINES; ++n)
            lines[n].push(damped[(n + 3) % LINES] - shared + (n % 3 ? input : -input));
        wet[i] = {static_cast<float>(damped[0] - damped[2] + damped[5] - damped[7]),
                  static_cast<float>(damped[1] - damped[3] + damped[4] - damped[6])};
    }
    return wet;
}

void removeRumble(Stereo& sound) {
    for (float Frame::*side : {&Frame::left, &Frame::right}) {
        // A fresh filter for each side, so the left channel's memory does not leak into the right.
        Filter filter;
        filter.tune(28, BUTTERWORTH);
        for (Frame& frame : sound) frame.*side = static_cast<float>(filter.split(frame.*side).high);
    }
}

Stereo foldIntoLoop(const Stereo& sound, std::size_t frames) {
    Stereo loop(frames);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // In a loop of 176400 frames, frame 176410 is added to frame 10. `frames` must not be
        // zero.
        loop[i % frames].left += sound[i].left;
        loop[i % frames].right += sound[i].right;
    }
    return loop;
}

/// Ducks smoothly around every peak above the ceiling.
void limit(Stereo& sound) {
    constexpr float ATTACK_STEP = 1.0F / 90;
    constexpr float RELEASE_STEP = 1.0F / 1800;
    Mono gains;
    float gain = 1;
    for (const Frame& frame : sound) {
        // The first pass drops at once to the gain a peak needs and then recovers slowly. A peak
        // of 1.56 needs 0.78 / 1.56 = 0.5, and the way back to 1 takes 900 frames.
        gain = std::min(gain + RELEASE_STEP, CEILING / std::max(CEILING, peakOf(frame)));
        gains.push_back(gain);
    }
    // The second pass runs backwards, so the gain starts to fall before the peak: for 0.5, 45
    // frames ahead. It never exceeds the first pass, so the ceiling still holds.
    for (std::size_t i = sound.size(); i-- > 0;) {
        gain = std::min(gain + ATTACK_STEP, gains[i]);
        scale(sound[i], gain);
    }
}

void fadeOut(Stereo& sound, double seconds) {
    const std::size_t frames = std::min(framesIn(seconds), sound.size());
    for (std::size_t i = 0; i < frames; ++i) {
        // Counts from the end: the last frame is scaled by 0 and earlier ones by more.
        scale(sound[sound.size() - 1 - i], static_cast<double>(i) / static_cast<double>(frames));
    }
}

/// The power of overlapping fifths of a second, weighted as the ear does: less bass, more presence.
std::vector<double> momentaryPowers(const Stereo& sound) {
    constexpr std::size_t HOP = SAMPLE_RATE / 20;
    constexpr std::size_t HOPS_IN_WINDOW = 4;
    // The extra entries take the windows that run past the end. They also keep the result from
    // being empty for an empty sound.
    std::vector<double> powers(sound.size() / HOP + HOPS_IN_WINDOW);
    for (float Frame::*side : {&Frame::left, &Frame::right}) {
        Filter bass;
        Filter presence;
        bass.tune(70, 0.5);
        presence.tune(1600, BUTTERWORTH);
        for (std::size_t i = 0; i < sound.size(); ++i) {
            const Filter::Bands bands = presence.split(bass.split(sound[i].*side + 1e-12).high);
            // Raises the band around 1600 Hz by 2 dB and what lies above by 4 dB.
            const double heard = bands.low + 1.26 * bands.band + 1.58 * bands.high;
            // A frame belongs to four windows of 200 ms, which start 50 ms apart.
            for (std::size_t n = 0; n < HOPS_IN_WINDOW; ++n) powers[i / HOP + n] += heard * heard;
        }
    }
    for (double& power : powers) power /= 2 * HOP * HOPS_IN_WINDOW;
    return powers;
}

}  // namespace

void Mastering::read(Options& options) {
    options.read("loud", loud);
    options.read("reverb", reverb);
    options.read("room", room);
    options.read("loop", loop);
    options.read("cut", cut);
    // reverberate divides by this time.
    if (room <= 0) throw std::runtime_error("room must be positive");
}

double loudnessOf(const Stereo& sound, Metering metering) {
    std::vector<double> powers = momentaryPowers(sound);
    const double loudest = std::ranges::max(powers);
    // Silence has no finite level in dB; the negated test turns away NaN as well.
    if (!(loudest > 1e-12)) throw std::runtime_error("makes no sound");
    if (metering == Metering::Loudest) return 10 * std::log10(loudest);
    // Drops windows more than about 15 dB below the loudest, so that rests and the dying end do
    // not pull the average down.
    std::erase_if(powers, [&](double power) { return power < loudest / 30; });
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / static_cast<double>(powers.size()));
}

void mixInto(Stereo& mix, const Stereo& sound, std::size_t start, double gain, double pan) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    // Keeps the total power the same at any pan: the centre gives 1 on both sides, and -1 gives
    // 1.41 on the left and 0 on the right.
    const auto left = static_cast<float>(gain * std::sqrt(1 - std::clamp(pan, -1.0, 1.0)));
    const auto right = static_cast<float>(gain * std::sqrt(1 + std::clamp(pan, -1.0, 1.0)));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        mix[start + i].left += sound[i].left * left;
        mix[start + i].right += sound[i].right * right;
    }
}

Stereo master(Stereo mix, const Stereo& send, const Mastering& mastering, Metering metering) {
    if (mastering.reverb > 0) mixInto(mix, reverberate(send, mastering.room), 0, mastering.reverb);
    removeRumble(mix);
    if (mastering.loop > 0) mix = foldIntoLoop(mix, framesIn(mastering.loop));

    const double gain = fromDecibels(mastering.loud - loudnessOf(mix, metering));
    for (Frame& frame : mix) scale(frame, gain);
    limit(mix);

    // A cut sets the exact length, adding silence if the mix is shorter. A loop without a cut is
    // neither trimmed nor faded, as either would break its seam.
    if (mastering.cut > 0) {
        mix.resize(framesIn(mastering.cut));
        fadeOut(mix, 0.5);
    } else if (mastering.loop <= 0) {
        while (!mix.empty() && peakOf(mix.back()) < INAUDIBLE) mix.pop_back();
        fadeOut(mix, 0.005);
    }
    return mix;
}

}  // namespace sound
