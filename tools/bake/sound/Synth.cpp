/*
 * Builds an effect from the layers of a recipe. For each layer, Sources makes raw mono samples,
 * shape runs them through modulation, filters, drive and envelope, and mixInto places them in the
 * stereo mix, which master then finishes. Most steps go through transform, which visits samples in
 * order, so their lambdas can carry phases and filter states along. All noise comes from one Hiss
 * per call, so a change in how many values one layer draws alters the noise of the layers after
 * it.
 */
#include "Synth.h"

#include <algorithm>
#include <optional>
#include <random>

#include "SoundFont.h"

namespace sound {
namespace {

/// Seeded white noise from -1 to 1.
class Hiss {
public:
    // The generator keeps its default seed, which is what makes renders repeatable.
    double operator()() { return static_cast<double>(_random()) / (std::minstd_rand::max() / 2.0) - 1; }

private:
    std::minstd_rand _random;
};

/// Calls `shape(sample, progress)` for every sample and stores what it returns.
template <typename Shape>
void transform(Mono& samples, Shape shape) {
    // `progress` starts at 0 and stays just below 1.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            static_cast<float>(shape(samples[i], static_cast<double>(i) / static_cast<double>(samples.size())));
    }
}

void normalize(Mono& samples) {
    // The tiny floor keeps silence from being divided by zero.
    float peak = 1e-9F;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample /= peak;
}

/// A sawtooth whose edge is rounded so that it does not alias.
double sawtooth(double cycles, double step) {
    // `step` is the part of a cycle that one sample covers. Within one step of the edge, a curve
    // bends the ramp so that the jump from 1 to -1 passes through 0.
    const double phase = cycles - std::floor(cycles);
    const double ramp = 2 * phase - 1;
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 + (phase - 1) / step, 2);
    return ramp;
}

/// The clashing overtones of a struck plate; the high ones die first.
double plate(double cycles, double step, double progress) {
    double sum = 0;
    for (double overtone : {1.0, 1.47, 2.09, 2.76, 3.93, 5.4, 6.79, 8.93}) {
        // Overtones too near half the sample rate would alias. They are listed in rising order, so
        // the first one too high ends the sum: a step of 0.1 keeps five.
        if (overtone * step > 0.4) break;
        sum += std::sin(TAU * cycles * overtone) * std::exp(-progress * overtone) / std::sqrt(overtone);
    }
    return sum;
}

double waveAt(Source source, double cycles, double step, double progress) {
    switch (source) {
        case Source::Triangle: return std::asin(std::sin(TAU * cycles)) * 4 / TAU;
        case Source::Saw: return sawtooth(cycles, step);
        // Two ramps half a cycle apart cancel to a level of -1 and then 1, and the edges keep
        // their rounding.
        case Source::Square: return sawtooth(cycles, step) - sawtooth(cycles + 0.5, step);
        case Source::Metal: return plate(cycles, step, progress);
        default: return std::sin(TAU * cycles);
    }
}

void oscillate(Mono& samples, const Layer& layer, Hiss& hiss) {
    double cycles = 0;
    double vibrato = 0;
    double wander = 0;
    const double spread = fromSemitones(layer.detune);
    transform(samples, [&](double, double progress) {
        if (layer.vibrato) vibrato += layer.vibrato.at(progress) / SAMPLE_RATE;
        // Low-passed noise that drifts slowly, in semitones once scaled by `rough`. This draw and
        // the one for `breath` happen even when both are 0, so changing those settings leaves
        // later layers' noise alone.
        wander = wander * 0.995 + hiss() * 0.17;
        const double bent = layer.bend * std::sin(TAU * vibrato) + layer.rough * wander;
        const double step = layer.pitch.at(progress) * fromSemitones(bent) / SAMPLE_RATE;
        // Adding up steps keeps the wave continuous while the pitch moves; multiplying time by the
        // current pitch would make it jump.
        cycles += step;
        const double phase =
            cycles + (layer.fm ? layer.fm.at(progress) * std::sin(TAU * cycles * layer.ratio) / TAU : 0);
        double sample = waveAt(layer.source, phase, step, progress);
        if (layer.detune > 0) {
            // Two copies, one sharper and one flatter by `detune` semitones. The offsets stop the
            // three from starting in step.
            sample += waveAt(layer.source, phase * spread + 0.3, step, progress) +
                      waveAt(layer.source, phase / spread + 0.7, step, progress);
        }
        return sample + layer.breath * hiss();
    });
}

void fillPink(Mono& samples, Hiss& hiss) {
    double slow = 0, middle = 0, fast = 0;
    transform(samples, [&](double, double) {
        const double white = hiss();
        // Three low-passes of different speeds and a little raw noise add up to a spectrum that
        // falls by roughly 3 dB an octave. The sum may exceed 1, as shape normalizes it later.
        slow = 0.997 * slow + 0.1 * white;
        middle = 0.963 * middle + 0.3 * white;
        fast = 0.57 * fast + 1.05 * white;
        return slow + middle + fast + 0.18 * white;
    });
}

/// Random pops, `pitch` of them a second.
void fillCrackle(Mono& samples, const Layer& layer, Hiss& hiss) {
    double pop = 1;
    transform(samples, [&](double, double progress) {
        // The size of the noise is spread evenly from 0 to 1, so a pitch of 20 gives each sample a
        // chance of 20 in 44100.
        const bool struck = std::abs(hiss()) < layer.pitch.at(progress) / SAMPLE_RATE;
        // A pop starts at a random level from 0.3 to 1 and fades to a thousandth in about 10 ms.
        pop = struck ? 0.3 + 0.7 * std::abs(hiss()) : pop * 0.985;
        return pop * hiss();
    });
}

void applyFilter(Mono& samples, const Curve& hertz, double resonance, double Filter::Bands::*output) {
    if (!hertz) return;
    Filter filter;
    transform(samples, [&](double sample, double progress) {
        // Retuned for each sample so that the cutoff can sweep; the filter keeps its memory
        // meanwhile.
        filter.tune(hertz.at(progress), resonance);
        return filter.split(sample).*output;
    });
}

/// The resonances of a throat, which turn a buzz into a cry.
void applyMouth(Mono& samples, const Curve& hertz) {
    struct Formant {
        double ratio, gain;
        Filter filter;
    };
    Formant formants[] = {{1, 1, {}}, {1.75, 0.8, {}}, {3.6, 0.55, {}}, {5.1, 0.3, {}}};
    transform(samples, [&](double sample, double progress) {
        double voiced = 0.08 * sample;
        for (Formant& formant : formants) {
            // The resonances run side by side on the same input, each with its own filter state.
            // At 600 Hz they lie at 600, 1050, 2160 and 3060 Hz.
            formant.filter.tune(hertz.at(progress) * formant.ratio, 5);
            voiced += formant.gain * formant.filter.split(sample).band;
        }
        return voiced;
    });
}

/// A tube that rings at `hertz`; swept, it gives the whine of a jet.
void applyComb(Mono& samples, const Curve& hertz) {
    const auto count = static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto now = static_cast<double>(i);
        // The delay is one period, 100 samples at 441 Hz. At least 2 keeps both samples read below
        // behind the current one.
        const double earlier = now - std::max(2.0, SAMPLE_RATE / hertz.at(now / count));
        if (earlier < 0) continue;
        const auto index = static_cast<std::size_t>(earlier);
        // Works in place and upwards, so it reads samples that already hold their own echoes, and
        // that makes the tube ring. Interpolating between two neighbours lets the pitch glide.
        samples[i] += 0.8F * std::lerp(samples[index], samples[index + 1], static_cast<float>(std::fmod(earlier, 1)));
    }
}

/// Swings the level `hertz` times a second: down to silence at depth 1, through it to the opposite sign at 2.
void modulate(Mono& samples, const Curve& hertz, double depth) {
    if (!hertz) return;
    double cycles = 0;
    transform(samples, [&](double sample, double progress) {
        cycles += hertz.at(progress) / SAMPLE_RATE;
        // At depth 2 the factor becomes a plain cosine, which is ring modulation; at depth 1 it
        // runs between 1 and 0.
        return sample * (1 - depth * (0.5 - 0.5 * std::cos(TAU * cycles)));
    });
}

void shape(Mono& samples, const Layer& layer) {
    modulate(samples, layer.ring, 2);
    modulate(samples, layer.tremolo, layer.chop);
    if (layer.mouth) applyMouth(samples, layer.mouth);
    if (layer.comb) applyComb(samples, layer.comb);
    applyFilter(samples, layer.band, layer.q, &Filter::Bands::band);
    if (layer.drive > 0) {
        // Brings the peak to 1 first, so that `drive` distorts equally whatever the earlier steps
        // did to the level.
        normalize(samples);
        transform(samples, [&](double sample, double) { return std::tanh(sample * layer.drive); });
    }
    // These come after the drive so that they also shape the overtones it adds.
    applyFilter(samples, layer.low, layer.q, &Filter::Bands::low);
    applyFilter(samples, layer.high, layer.q, &Filter::Bands::high);
    transform(samples, [&](double sample, double progress) {
        const double time = progress * layer.len;
        const double opened = std::min(1.0, time / layer.attack);
        // Stays at 1 through attack and hold, then falls in a line to 0 at the end. With len 1,
        // attack 0.1 and hold 0.2, time 0.65 gives 0.35 / 0.7 = 0.5, and a `fall` of 2 makes that
        // 0.25. Attack and hold together must be shorter than `len`.
        const double left = std::min(1.0, (layer.len - time) / (layer.len - layer.attack - layer.hold));
        return sample * opened * opened * std::pow(left, layer.fall);
    });
    // Last, because the envelope can lower the peak; the layer's gain then starts from a known
    // level.
    normalize(samples);
}

/// Makes the raw sound of layers; the sound font is loaded only for a recipe that asks for it.
class Sources {
public:
    Mono play(const Layer& layer) {
        Mono samples(framesIn(layer.len));
        switch (layer.source) {
            case Source::Noise: transform(samples, [&](double, double) { return _hiss(); }); break;
            case Source::Pink: fillPink(samples, _hiss); break;
            case Source::Crackle: fillCrackle(samples, layer, _hiss); break;
            case Source::Drum: return font().strike({0, true}, static_cast<int>(layer.key), layer.len);
            case Source::Font: {
                // Concert pitch to the nearest key: 220 Hz gives 57. Only the start of the pitch
                // curve counts here.
                const auto key = static_cast<int>(std::lround(69 + 12 * std::log2(layer.pitch.at(0) / 440)));
                return font().strike({static_cast<int>(layer.program), false}, key, layer.len);
            }
            default: oscillate(samples, layer, _hiss);
        }
        return samples;
    }

private:
    // Created on first use and then kept for the remaining layers of the recipe.
    SoundFont& font() { return _font ? *_font : _font.emplace(); }

    Hiss _hiss;
    std::optional<SoundFont> _font;
};

}  // namespace

Stereo synthesize(const Recipe& recipe) {
    Sources sources;
    Stereo mix;
    for (const Layer& layer : recipe.layers) {
        Mono samples = sources.play(layer);
        shape(samples, layer);
        Stereo centred;
        for (float sample : samples) centred.push_back({sample, sample});
        mixInto(mix, centred, framesIn(layer.at), fromDecibels(layer.gain), layer.pan);
    }
    // master takes the mix by value, so the room hears the untouched original while the copy is
    // being finished.
    return master(mix, mix, recipe.mastering, Metering::Loudest);
}

}  // namespace sound
