/*
 * Runs tweens by counting ticks. A target keeps weak references to its tweens, so it can cancel
 * them when it ends, and a starting tween can find the ones it must take properties over from.
 * Every tick needs `startIfDue` before `advance`, because only a started tween moves its channels.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Keeps a duration that is a whole number of ticks from ending a tick late.
constexpr Seconds ROUNDING{1e-9};

bool isRunning(const std::weak_ptr<Tween>& tween) {
    return Handle(tween).active();
}

}  // namespace

void Tweenable::killTweens() {
    for (const auto& tween : _tweens) Handle(tween).cancel();
    _tweens.clear();
}

std::shared_ptr<Tween> Tween::create(Tweenable& target, Seconds duration, Ease ease) {
    auto tween = std::make_shared<Tween>();
    tween->_target = &target;
    tween->_duration = duration;
    tween->_ease = ease;
    std::erase_if(target._tweens, std::not_fn(isRunning));
    target._tweens.push_back(tween);
    return tween;
}

void Tween::takeChannelsFrom(Tween& other) const {
    // A tween without channels may serve as a mere timer; `all_of` holds for an empty list and
    // would end it below.
    if (other.channels.empty()) return;
    for (Channel& theirs : other.channels)
        if (std::ranges::find(channels, theirs.name, &Channel::name) != channels.end()) theirs.replaced = true;
    if (std::ranges::all_of(other.channels, &Channel::replaced)) other.active = false;
}

void Tween::startIfDue() {
    // Looks one tick ahead, since `advance` counts the tick first: a delay of 0.5 s is 30 ticks,
    // so the start falls before the 31st.
    if (!active || _started || (_ticks + 1) * TICK <= delay + ROUNDING) return;
    for (const auto& entry : _target->_tweens)
        if (const auto other = entry.lock(); other && other->_started) takeChannelsFrom(*other);
    // Set after the loop, or the tween would find itself in the list and replace its own channels.
    _started = true;
    for (Channel& channel : channels) channel.from = channel.get();
}

void Tween::advance() {
    ++_ticks;
    if (!active || !_started) return;

    const Seconds elapsed = _ticks * TICK - delay;
    const bool done =
        _duration <= Seconds::zero() || (repeats != FOREVER && elapsed + ROUNDING >= _duration * (repeats + 1));
    // The last step lands exactly on an end: with `repeats` 1, `passes` is 2 and `pass` 1, so
    // progress is 1, or 0 when that pass runs backwards.
    const double passes = done ? repeats + 1 : elapsed / _duration;
    const double pass = done ? repeats : std::floor(passes);
    const bool backwards = yoyo && std::fmod(pass, 2) == 1;
    const double progress = applyEase(_ease, backwards ? 1 - (passes - pass) : passes - pass);

    // Any of these calls may end the tween, and its target with it.
    for (const Channel& channel : channels)
        if (active && !channel.replaced) channel.set(std::lerp(channel.from, channel.to, progress));
    if (!active || !done) return;
    // Cleared first, so that `onComplete` finds the tween already ended.
    active = false;
    if (onComplete) onComplete();
}

}  // namespace engine
