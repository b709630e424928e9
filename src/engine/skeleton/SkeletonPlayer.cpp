/*
 * Moves an animation from stop to stop, a stop being the next unfired event or, after the last
 * event, the end. `advanceTime` alternates `moveOn`, which never passes a stop, with `fireDue`,
 * which calls the listeners there, until the time is spent. As a listener may replace the
 * animation or destroy the player, a shared change count tells the loop whether it may still touch
 * its members. The pose itself is computed only in `posed`.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Embedded.h"

namespace engine {
namespace {

/// Keeps a sum of fractional steps from falling just short of a frame.
constexpr double ROUNDING = 1e-9;

}  // namespace

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)), _skeleton(_data) {}

void SkeletonPlayer::setAnimation(std::string_view name, bool loop) {
    const auto index = indexOfName(_data->animations, name);
    if (!index) throw MissingAsset(_data->name + " animation " + std::string(name));
    const AnimationData& animation = _data->animations[*index];
    _fadingOut = _now;
    // Only a running animation fades out; after one that has ended or been cleared, the new one
    // starts at full strength.
    _fadeLeft = _playing ? _fadeFrames : 0;
    _now = {&animation, 0};
    _nextEvent = 0;
    _loop = loop;
    _playing = true;
    _skeleton.yieldSlotsTo(animation);
    ++*_changes.count;
}

void SkeletonPlayer::clearAnimation() {
    _now = {};
    _playing = false;
    _fadeLeft = 0;
    ++*_changes.count;
}

void SkeletonPlayer::skip(Seconds time) {
    if (!_playing || !_loop) return;
    const auto& events = _now.animation->events;
    _now.frame = std::fmod(_now.frame + time / TICK, _now.animation->frames);
    // An event exactly on the new frame is still to come, while those jumped over are dropped. In
    // a 30 frame loop at frame 25, skipping 10 frames lands on 5, and an event at 5 fires next.
    _nextEvent = std::ranges::lower_bound(events, _now.frame, {}, &EventData::frame) - events.begin();
}

std::string_view SkeletonPlayer::animationName() const {
    return _now.animation ? _now.animation->name : std::string_view();
}

void SkeletonPlayer::setToSetupPose() {
    setSlotsToSetupPose();
    _fadeLeft = 0;
    if (!_playing) clearAnimation();
}

const Skeleton& SkeletonPlayer::posed() const {
    // The weight of the old animation falls from 1 to 0 during the fade. The second test prevents
    // a division by zero when the cross fade is set to 0 midway.
    _skeleton.pose(_now, _fadingOut, _fadeLeft > 0 && _fadeFrames > 0 ? _fadeLeft / _fadeFrames : 0);
    return _skeleton;
}

// The time scale is read again after each stop, so a listener that pauses does so on its event's very frame.
void SkeletonPlayer::advanceTime(Seconds passed) {
    double ticks = passed / TICK;
    while (_playing && _timeScale > 0) {
        // `ticks` counts unscaled time. With 3 left at scale 2, up to 6 frames are asked for; a
        // stop after 4 uses 2 ticks and leaves 1. Snapping to a stop can use slightly more than
        // was left, hence the `max`.
        ticks -= moveOn(std::max(ticks, 0.0) * _timeScale) / _timeScale;
        if (_now.frame < nextStop() || !fireDue()) return;
    }
    // An animation can be shorter than the fade into it.
    if (!_playing) _fadeLeft = 0;
}

double SkeletonPlayer::moveOn(double frames) {
    const double from = _now.frame;
    _now.frame = from + frames + ROUNDING >= nextStop() ? nextStop() : from + frames;
    _fadeLeft -= _now.frame - from;
    return _now.frame - from;
}

double SkeletonPlayer::nextStop() const {
    const auto& events = _now.animation->events;
    return _nextEvent < events.size() ? events[_nextEvent].frame : _now.animation->frames;
}

bool SkeletonPlayer::fireDue() {
    // These local copies outlive the player, so that the events and the count stay readable after
    // a listener has destroyed it.
    const auto keptData = _data;
    const auto changes = _changes.count;
    const unsigned changesBefore = *changes;
    const auto [animation, frame] = _now;
    const auto& events = animation->events;

    if (_nextEvent == events.size()) {
        // The state is settled before the listener runs, since setting it afterwards would
        // overwrite an animation started by that listener.
        _playing = _loop;
        if (_loop) {
            _now.frame = 0;
            _nextEvent = 0;
        }
        onComplete.emit(animation->name);
        return *changes == changesBefore;
    }

    // The whole group on this frame is marked as fired before the first listener runs, and the
    // loop below keeps to local bounds, because a listener may reset `_nextEvent`.
    const size_t first = _nextEvent;
    while (_nextEvent < events.size() && events[_nextEvent].frame <= frame) ++_nextEvent;
    // While the player lives, it holds the count too.
    for (size_t i = first, end = _nextEvent; i < end && changes.use_count() > 1; ++i) onEvent.emit(events[i].name);
    return *changes == changesBefore;
}

}  // namespace engine
