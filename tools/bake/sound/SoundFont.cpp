/*
 * Renders notes and MIDI files to samples with one FluidSynth instance per object. Both strike and
 * play set up the notes and then pull audio through record, which is also what moves the synth's
 * time forward. They share that synth, so each silences it before returning to keep its notes out
 * of the next recording.
 */
#include "SoundFont.h"

#include <mutex>
#include <stdexcept>

namespace sound {
namespace {

constexpr int DRUM_CHANNEL = 9;
constexpr int VELOCITY = 112;
constexpr double RING_OUT_SECONDS = 3;

int ticksPerBeat(const std::string& midi) {
    // The division field of a MIDI header, high byte first: bytes 1 and 224 give 480. Without the
    // casts, a byte above 127 could be negative and spoil the result.
    return static_cast<unsigned char>(midi.at(12)) << 8 | static_cast<unsigned char>(midi.at(13));
}

}  // namespace

SoundFont::SoundFont() {
    static std::mutex setUp;  // FluidSynth's global tables are not made thread-safely
    const std::scoped_lock lock(setUp);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // The synth takes its settings when it is created, so they are filled in first.
    _settings.reset(new_fluid_settings());
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory", "player.reset-synth"}) {
        fluid_settings_setint(_settings.get(), off, 0);
    }
    _synth.reset(new_fluid_synth(_settings.get()));
    if (!_synth || fluid_synth_sfload(_synth.get(), BRONTAK_SOUND_FONT, 0) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the sound font " BRONTAK_SOUND_FONT);
    }
}

Mono SoundFont::strike(Instrument instrument, int key, double seconds) {
    const int channel = instrument.drums ? DRUM_CHANNEL : 0;
    fluid_synth_program_change(_synth.get(), channel, instrument.program);
    fluid_synth_noteon(_synth.get(), channel, key, VELOCITY);
    Stereo sound;
    record(sound, framesIn(seconds));
    fluid_synth_all_sounds_off(_synth.get(), channel);
    // Renders and discards a short stretch, so that what is left of the silenced note does not
    // open the next strike.
    Stereo flushed;
    record(flushed, 256);

    Mono samples;
    for (const Frame& frame : sound) samples.push_back(frame.left + frame.right);
    return samples;
}

SoundFont::Take SoundFont::play(const std::string& midi) {
    const std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(_synth.get()),
                                                                            delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    // The player knows the file's length and tempo once it has begun.
    Take take{};
    // The player only advances while the synth renders, so a first block has to be recorded before
    // length and tempo can be asked for.
    record(take.sound, 1024);
    // Rounding makes up for a last note that ends a little early: 3830 ticks at 480 a beat count
    // as 8 beats. At 500000 microseconds a beat that is 4 seconds.
    const double beats = std::round(1.0 * fluid_player_get_total_ticks(player.get()) / ticksPerBeat(midi));
    take.seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    record(take.sound, framesIn(take.seconds + RING_OUT_SECONDS));
    fluid_synth_all_sounds_off(_synth.get(), -1);
    return take;
}

void SoundFont::record(Stereo& sound, std::size_t frames) {
    sound.resize(sound.size() + frames);
    // Taken after the resize, which may move the buffer.
    Frame* start = sound.data() + sound.size() - frames;
    // Both channels go into the same memory, at float offsets 0 and 1 with a stride of 2, which
    // interleaves them as frames.
    fluid_synth_write_float(_synth.get(), static_cast<int>(frames), start, 0, 2, start, 1, 2);
}

}  // namespace sound
