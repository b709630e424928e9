#pragma once

#include <chrono>
#include <optional>

#include "engine/display/Touch.h"
#include "engine/host/Window.h"

union SDL_Event;

namespace engine {

/// Runs the app in a real window: it feeds the clock with real time, and the stage and `Runtime` with input.
class Host {
public:
    using RealClock = std::chrono::steady_clock;

    /// A slow machine skips drawing for up to this many ticks; beyond that, the ticks slip, though the elapsed clock
    /// does not.
    static constexpr int MOST_TICKS_AT_ONCE = 12;

    /// How many ticks to run once real time has reached `now`, the next tick being due at `due`; moves `due` past them.
    static int ticksDue(RealClock::time_point& due, RealClock::time_point now);

    /// Opens the window, and gives the stage its screen size and `Random` a fresh seed.
    explicit Host(const Window::Options& options);

    /// Until the app exits, the window is closed, or SIGINT or SIGTERM comes.
    void run();

private:
    void handle(const SDL_Event& event);
    void touch(int id, TouchPhase phase, double shareX, double shareY);
    void mouse(TouchPhase phase, int x, int y);
    void followRuntime();

    Window _window;
    RealClock::time_point _opened = RealClock::now();
    std::optional<Rect> _typingAt;
    bool _minimized = false;
};

}  // namespace engine
