#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"

namespace engine {

/// The run's time, in fixed ticks, and the real time that has passed. The host feeds it real time and tests virtual
/// time; work is put on it by a `Scope`.
class Clock : public Singleton<Clock> {
public:
    /// One step: `onPoll`, timers, tweens, the animation clock, frame handlers.
    void tick();
    /// Virtual time: as many ticks as cover `time`, and `time` on the elapsed clock.
    void advance(Seconds time);
    /// Real time that has passed, ticked or not: a stall or a suspend drops ticks, but not this.
    void elapse(Seconds time) { _elapsed += std::chrono::round<std::chrono::nanoseconds>(time); }

    std::int64_t ticks() const { return _ticks; }
    /// Time since the run began.
    Seconds now() const { return static_cast<double>(_ticks) * TICK; }

    /// Whole milliseconds of real time since the run began.
    std::int64_t elapsedMs() const { return std::chrono::floor<std::chrono::milliseconds>(_elapsed).count(); }

    /// While frames are stopped, the animation clock and frame handlers rest; timers and tweens go on.
    void setFramesRunning(bool running) { _framesRunning = running; }

    /// First in every tick, for what delivers events from outside, such as network answers.
    Signal<> onPoll;

private:
    friend class Scope;

    struct Timer : Link {
        std::int64_t due = 0;
        std::int64_t period = 0;
        std::function<void()> call;
    };

    std::shared_ptr<Link> addTimer(Seconds delay, bool repeating, std::function<void()> call);
    void runTimers();
    void runTweens();

    std::int64_t _ticks = 0;
    std::chrono::nanoseconds _elapsed{0};
    bool _framesRunning = true;
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Tween>> _tweens;
    Signal<> _animation;
    Signal<> _frame;
};

}  // namespace engine
