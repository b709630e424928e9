#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Studio.h"

namespace sound {

/// A value that glides through evenly spaced points over a layer's length: `900>300>200`.
struct Curve {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }

    /// The value at `progress` (0 to 1). Frequencies glide by equal ratios, as the ear expects.
    double at(double progress) const;
};

enum class Source { Sine, Triangle, Saw, Square, Metal, Noise, Pink, Crackle, Font, Drum };

/// One stroke of an effect: a source, its filters and its envelope. docs/sound.md explains the fields.
struct Layer {
    Source source = Source::Sine;
    double at = 0, len = 0.2, gain = 0, pan = 0;
    double attack = 0.002, hold = 0, fall = 3;
    Curve pitch{{440}}, low, high, band, mouth, comb, ring, vibrato, tremolo, fm;
    double q = 0.8, bend = 0.5, chop = 0.7, ratio = 2, rough = 0, breath = 0, drive = 0, detune = 0;
    double program = 0, key = 0;
};

/// An effect as its source describes it, with parts and repeats spelt out.
struct Recipe {
    std::string name;
    std::string origin;  ///< File and line, for messages.
    std::string text;    ///< Every line that shapes it, for the cache.
    Mastering mastering;
    std::vector<Layer> layers;
};

/// Reads the clips of one file. `library` holds the parts that every file may use.
std::vector<Recipe> readRecipes(const std::filesystem::path& library, const std::filesystem::path& file);

}  // namespace sound
