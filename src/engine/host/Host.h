#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "engine/display/Touch.h"
#include "engine/host/Window.h"

union SDL_Event;

namespace engine {

/// Runs the app in a real window: it feeds the clock with real time, and the stage and `Runtime` with input.
class Host {
public:
    /// Monotonic, and unlike the standard steady clock on Linux it goes on while the machine sleeps.
    struct RealClock {
        using duration = std::chrono::nanoseconds;
        using rep = duration::rep;
        using period = duration::period;
        using time_point = std::chrono::time_point<RealClock>;
        static constexpr bool is_steady = true;
        static time_point now() noexcept;
        static void sleepUntil(time_point until);
    };

    /// Where the loop reads the time and waits for it: the real clock, or one that a test moves.
    struct TimeSource {
        std::function<RealClock::time_point()> now = RealClock::now;
        std::function<void(RealClock::time_point)> sleepUntil = RealClock::sleepUntil;
    };

    /// A slow machine skips drawing for up to this many ticks; beyond that, the ticks slip, though the elapsed clock
    /// does not.
    static constexpr int MOST_TICKS_AT_ONCE = 12;

    /// How many ticks to run once real time has reached `now`, the next tick being due at `due`; moves `due` past them.
    static int ticksDue(RealClock::time_point& due, RealClock::time_point now);

    /// Opens the window, and gives the stage its screen size and `Random` a fresh seed.
    explicit Host(const Window::Options& options);
    Host(const Window::Options& options, TimeSource time);

    /// Until the app exits, the window is closed, or SIGINT or SIGTERM comes.
    void run();

private:
    void handle(const SDL_Event& event);
    void touch(int id, TouchPhase phase, double shareX, double shareY);
    void mouse(TouchPhase phase, int x, int y);
    void followRuntime();

    Window _window;
    TimeSource _time;
    RealClock::time_point _opened = _time.now();
    std::optional<Rect> _typingAt;
    bool _minimized = false;
};

}  // namespace engine
