#pragma once

#include <memory>
#include <string>

#include <fluidsynth.h>

#include "Signal.h"

namespace sound {

/// A General MIDI program, counted from 0, or a drum kit.
struct Instrument {
    int program = 0;
    bool drums = false;
};

/// Plays sampled instruments, dry, through FluidSynth.
class SoundFont {
public:
    struct Take {
        Stereo sound;    ///< Includes the ringing of the last notes.
        double seconds;  ///< The written length, in whole beats.
    };

    SoundFont();

    Mono strike(Instrument instrument, int key, double seconds);

    /// Plays a MIDI file of one tempo.
    Take play(const std::string& midi);

private:
    void record(Stereo& sound, std::size_t frames);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
};

}  // namespace sound
