/*
 * Keeps the list of sounding clips by the run's clock and passes audible ones to a speaker, if one
 * was opened. Each playing gets an id that ties together its `Voice`, its `SoundChannel` and the
 * speaker's sound. Voices that have run out stay in the map until the next `play`, so readers
 * check `isOver` as well.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/Ogg.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Clock.h"
#include "engine/core/Embedded.h"

namespace engine {
namespace {

bool isOver(const Mixer::Voice& voice) {
    return voice.end <= Clock::getInstance().now();
}

}  // namespace

bool SoundChannel::isPlaying() const {
    const auto& voices = Mixer::getInstance()._voices;
    return voices.contains(_id) && !isOver(voices.at(_id));
}

void SoundChannel::stop() const {
    if (!*this) return;
    Mixer& mixer = Mixer::getInstance();
    mixer._voices.erase(_id);
    if (mixer._speaker) mixer._speaker->stop(_id);
}

Mixer::Mixer() = default;
// Defined here, where `Speaker` is a complete type, as the `unique_ptr` needs to delete it.
Mixer::~Mixer() = default;

void Mixer::openDevice() {
    if (!_speaker) _speaker = std::make_unique<Speaker>();
}

// Each repeat runs from `start` to the clip's end: a 3 s clip started at 1 s and played twice ends
// 4 s from now. A start past the clip's end gives a voice that is over at once.
SoundChannel Mixer::play(std::string_view clip, const Playback& playback) {
    static std::uint64_t lastId = 0;
    const std::string_view file = embedded(clip);
    const Playback clamped{std::max(playback.repeats, 1), std::max(playback.start, Seconds{}), playback.volume};
    const Seconds end = Clock::getInstance().now() + (oggLength(file) - clamped.start) * clamped.repeats;

    std::erase_if(_voices, [](const auto& entry) { return isOver(entry.second); });
    // Counting up first makes the first id 1, as 0 marks an empty channel.
    _voices[++lastId] = {std::string(clip), clamped, end};
    ++_timesStarted[std::string(clip)];
    // A silent clip is listed and counted like any other, but costs no decoding.
    if (_speaker && clamped.volume > 0) _speaker->start(lastId, file, clamped);
    return SoundChannel(lastId);
}

void Mixer::stopAll() {
    _voices.clear();
    if (_speaker) _speaker->stopAll();
}

// Ids only grow and the map sorts by them, which gives the order from oldest to newest.
std::vector<Mixer::Voice> Mixer::playing() const {
    std::vector<Voice> voices;
    for (const auto& [id, voice] : _voices) {
        if (!isOver(voice)) voices.push_back(voice);
    }
    return voices;
}

bool Mixer::isAudible(std::string_view clip) const {
    return std::ranges::any_of(playing(),
                               [&](const Voice& voice) { return voice.clip == clip && voice.playback.volume > 0; });
}

// Stopping a sound doesn't lower the count.
int Mixer::timesStarted(std::string_view clip) const {
    const auto found = _timesStarted.find(clip);
    return found == _timesStarted.end() ? 0 : found->second;
}

}  // namespace engine
