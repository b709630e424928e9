#include "engine/audio/Speaker.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <SDL.h>

namespace engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int SILENCE_FRAMES = 4 * BUFFER_FRAMES;
constexpr Seconds LONGEST_EFFECT{10};

/// Returns the channel. One more is made when all are busy, so no sound is ever dropped.
int playOnFreeChannel(Mix_Chunk& chunk, int repeats) {
    const int idle = Mix_PlayChannel(-1, &chunk, repeats - 1);
    if (idle >= 0) return idle;
    return Mix_PlayChannel(Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1, &chunk, repeats - 1);
}

std::span<float> samplesAt(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process(samplesAt(stream, bytes));
}

void decodeInto(int, void* stream, int bytes, void* track) {
    static_cast<OggStream*>(track)->read(samplesAt(stream, bytes));
}

}  // namespace

Speaker::Speaker() : _silence(SILENCE_FRAMES * SAMPLES_PER_FRAME) {
    // SDL counts the users of its event system without a lock, so audio's share is taken on the calling thread.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    _control.post([this] { open(); });
}

Speaker::~Speaker() {
    _control.stop();
    if (_open) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Speaker::start(std::uint64_t id, std::string_view file, const Playback& playback) {
    _control.post([=, this] {
        if (!_open) return;
        Sound& sound = _sounds[id];
        sound.chunk.volume = static_cast<Uint8>(std::min(playback.volume, 1.0) * MIX_MAX_VOLUME);
        if (oggLength(file) <= LONGEST_EFFECT)
            startEffect(sound, file, playback);
        else
            startTrack(sound, file, playback);
        if (sound.channel < 0) _sounds.erase(id);
    });
}

void Speaker::stop(std::uint64_t id) {
    _control.post([=, this] {
        const auto sound = _sounds.find(id);
        if (sound == _sounds.end()) return;
        Mix_HaltChannel(sound->second.channel);
        _sounds.erase(sound);
    });
}

void Speaker::stopAll() {
    _control.post([this] {
        if (_open) Mix_HaltChannel(-1);
        _sounds.clear();
    });
}

void Speaker::open() {
    // SDL keeps an error text for each thread, and frees it only for the threads that it started itself.
    thread_local const struct Tidy {
        ~Tidy() { SDL_TLSCleanup(); }
    } tidy;
    // Floats let the sum of the channels pass full scale unharmed on its way to the limiter.
    _open = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, SAMPLES_PER_FRAME, BUFFER_FRAMES, nullptr, 0) == 0;
    if (_open) Mix_SetPostMix(limit, &_limiter);
}

void Speaker::startEffect(Sound& sound, std::string_view file, const Playback& playback) {
    Samples& samples = _effects[file.data()];
    if (samples.empty()) samples = decodeOgg(file);
    const auto skipped = static_cast<std::size_t>(playback.start.count() * SAMPLE_RATE) * SAMPLES_PER_FRAME;
    if (skipped < samples.size()) play(sound, std::span(samples).subspan(skipped), playback.repeats);
}

// Decoded whole, a track would take some 30 MB.
void Speaker::startTrack(Sound& sound, std::string_view file, const Playback& playback) {
    sound.track.emplace(file, playback.start, playback.repeats);
    const double frames = (oggLength(file) - playback.start).count() * playback.repeats * SAMPLE_RATE;
    // One round is spare, as the channel may begin before the decoder is in place.
    play(sound, _silence, static_cast<int>(std::clamp(std::ceil(frames / SILENCE_FRAMES) + 1, 1.0, double{INT_MAX})));
    if (sound.channel >= 0) Mix_RegisterEffect(sound.channel, decodeInto, nullptr, &*sound.track);
}

void Speaker::play(Sound& sound, std::span<float> samples, int repeats) {
    sound.chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
    sound.chunk.alen = static_cast<Uint32>(samples.size_bytes());
    const int channel = playOnFreeChannel(sound.chunk, repeats);
    if (channel < 0) return;
    Mix_UnregisterAllEffects(channel);
    // Losing its channel is the one safe sign that a sound is over. `Mix_Playing` takes no lock, and between two
    // repeats it can deny a sound that the device's thread is still reading.
    std::erase_if(_sounds, [=](const auto& entry) { return entry.second.channel == channel; });
    sound.channel = channel;
}

}  // namespace engine
