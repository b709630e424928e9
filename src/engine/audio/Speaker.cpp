#include "engine/audio/Speaker.h"

#include <algorithm>

#include <SDL.h>

namespace engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr Seconds LONGEST_EFFECT{10};

/// Returns the channel. One more is made when all are busy, so no sound is ever dropped.
int playOnFreeChannel(Mix_Chunk& chunk, int repeats) {
    const int idle = Mix_PlayChannel(-1, &chunk, repeats - 1);
    if (idle >= 0) return idle;
    return Mix_PlayChannel(Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1, &chunk, repeats - 1);
}

void limit(void* limiter, Uint8* stream, int bytes) {
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), count});
}

}  // namespace

Speaker::Speaker() {
    // SDL counts the users of its event system without a lock, so audio's share is taken on the calling thread.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    _control.post([this] { open(); });
}

Speaker::~Speaker() {
    _control.stop();
    _trackDecoder.stop();
    if (_open) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Speaker::start(std::uint64_t id, std::string_view file, const Playback& playback) {
    _control.post([=, this] {
        if (!_open) return;
        _sounds[id].playback = playback;
        load(id, file);
    });
}

void Speaker::stop(std::uint64_t id) {
    _control.post([=, this] {
        const auto sound = _sounds.find(id);
        if (sound == _sounds.end()) return;
        if (sound->second.channel >= 0) Mix_HaltChannel(sound->second.channel);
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

void Speaker::load(std::uint64_t id, std::string_view file) {
    if (oggLength(file) <= LONGEST_EFFECT) {
        SharedSamples& samples = _effects[file.data()];
        if (!samples) samples = std::make_shared<Samples>(decodeOgg(file));
        _sounds[id].samples = samples;
        begin(id);
        return;
    }
    const std::weak_ptr wanted = _sounds[id].samples = std::make_shared<Samples>();
    _trackDecoder.post([=, this] {
        const SharedSamples samples = wanted.lock();
        if (!samples) return;  // stopped while it waited for its turn
        *samples = decodeOgg(file);
        _control.post([=, this] { begin(id); });
    });
}

void Speaker::begin(std::uint64_t id) {
    const auto found = _sounds.find(id);
    if (found == _sounds.end()) return;  // stopped while it was being decoded
    Sound& sound = found->second;
    const auto skipped = static_cast<std::size_t>(sound.playback.start.count() * SAMPLE_RATE) * SAMPLES_PER_FRAME;
    if (skipped >= sound.samples->size()) {
        _sounds.erase(found);
        return;
    }
    sound.chunk.abuf = reinterpret_cast<Uint8*>(sound.samples->data() + skipped);
    sound.chunk.alen = static_cast<Uint32>((sound.samples->size() - skipped) * sizeof(float));
    sound.chunk.volume = static_cast<Uint8>(std::min(sound.playback.volume, 1.0) * MIX_MAX_VOLUME);
    const int channel = playOnFreeChannel(sound.chunk, sound.playback.repeats);
    // Losing its channel is the one safe sign that a sound is over. `Mix_Playing` takes no lock, and between two
    // repeats it can deny a sound that the device's thread is still reading.
    if (channel >= 0) std::erase_if(_sounds, [=](const auto& entry) { return entry.second.channel == channel; });
    sound.channel = channel;
}

}  // namespace engine
