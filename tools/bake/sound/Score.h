#pragma once

#include <string>
#include <vector>

#include "Studio.h"

namespace sound {

/// One player of a score, as a plain ABC tune of its own, and its place in the mix.
struct Voice {
    std::string name;
    std::string abc;
    double level = 0;  ///< Its loudness in dB beside the other voices, whatever the instrument.
    double pan = 0;
    double send = 1;  ///< How much of it the room hears.
};

/// A piece of music: ABC, with the arranging shorthand of docs/sound.md written out.
struct Score {
    Mastering mastering;
    std::vector<Voice> voices;
};

Score parseScore(const std::string& text);

}  // namespace sound
