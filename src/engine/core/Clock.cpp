/*
 * Steps time in fixed ticks and runs what is due in each. `tick` counts up before it runs
 * anything, so callbacks see the new time. Ending a timer or tween just marks it inactive; the
 * loop that runs its list drops it afterwards.
 */
#include "engine/core/Clock.h"

#include <cmath>

namespace engine {
namespace {

std::int64_t ticksCovering(Seconds time) {
    constexpr double ROUNDING = 1e-6, LONGEST = 1e15;
    // The margin absorbs floating-point error: 3.0000001 ticks count as 3, while 3.01 count as 4.
    const double ticks = std::ceil(time / TICK - ROUNDING);
    return ticks > 0 ? static_cast<std::int64_t>(std::min(ticks, LONGEST)) : 0;
}

}  // namespace

void Clock::tick() {
    ++_ticks;
    onPoll.emit();
    runTimers();
    runTweens();
    if (!_framesRunning) return;
    _animation.emit();
    _frame.emit();
}

void Clock::advance(Seconds time) {
    elapse(time);
    for (std::int64_t left = ticksCovering(time); left > 0; --left) tick();
}

std::shared_ptr<Link> Clock::addTimer(Seconds delay, bool repeating, std::function<void()> call) {
    // At least one tick, since a `period` of 0 marks a timer that fires once.
    const std::int64_t wait = std::max<std::int64_t>(1, ticksCovering(delay));
    auto timer = std::make_shared<Timer>();
    timer->due = _ticks + wait;
    timer->period = repeating ? wait : 0;
    timer->call = std::move(call);
    return _timers.emplace_back(std::move(timer));
}

// Both loops go by index, because callbacks append.
void Clock::runTimers() {
    // The count is taken first, so a timer added by a callback waits for a later tick.
    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        Timer& timer = *_timers[i];
        if (!timer.active || timer.due > _ticks) continue;
        timer.due += timer.period;
        timer.active = timer.period > 0;
        timer.call();
    }
    dropInactive(_timers);
}

void Clock::runTweens() {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) _tweens[i]->startIfDue();
    for (std::size_t i = 0; i < count; ++i) _tweens[i]->advance();
    dropInactive(_tweens);
}

}  // namespace engine
