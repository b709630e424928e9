#pragma once

#include "Signal.h"

namespace sound {

class Options;

/// How a finished mix is placed in a room, cut and levelled.
struct Mastering {
    double loud = -18;  ///< Loudness in dB below full scale.
    double reverb = 0;  ///< Level of the room beside the dry sound.
    double room = 1;    ///< Seconds in which the room dies away.
    double loop = 0;    ///< Seconds after which the clip repeats; what rings on is folded back to its start.
    double cut = 0;     ///< Seconds after which the clip has faded out.

    void read(Options& options);
};

/// Effects are judged by their loudest moment, music by its level while it sounds.
enum class Metering { Loudest, Average };

double loudnessOf(const Stereo& sound, Metering metering);

/// Adds `sound` to `mix` from a frame on, growing it as needed. `pan` runs from -1 (left) to 1.
void mixInto(Stereo& mix, const Stereo& sound, std::size_t start, double gain, double pan = 0);

/// Finishes a mix. `send` is the share of it that the room hears.
Stereo master(Stereo mix, const Stereo& send, const Mastering& mastering, Metering metering);

}  // namespace sound
