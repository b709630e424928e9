/*
 * Drives the app in one loop: handle events, feed the elapsed time, run the ticks that are due,
 * follow what Runtime asks for, draw, sleep. Mouse and finger positions are turned into shares of
 * the window and then into stage points, so Stage sees one kind of touch. The next due time is
 * carried from round to round, and ticksDue() moves it on by whole ticks, so small delays in
 * waking do not add up.
 */
#include "engine/host/Host.h"

#include <ctime>
#include <random>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "engine/host/Desktop.h"
#include "engine/host/Runtime.h"

namespace engine {
namespace {

using RealClock = Host::RealClock;

constexpr auto REAL_TICK = std::chrono::duration_cast<RealClock::duration>(TICK);
/// How many ticks are slept at a time while nothing is on screen.
constexpr int IDLE_TICKS = 10;
// Never the number of a finger, as those are masked to be zero or more.
constexpr int MOUSE = -1;

void pressKey(const SDL_KeyboardEvent& key) {
    Runtime& runtime = Runtime::getInstance();
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key down goes back only once, while backspace repeats.
            if (!key.repeat) runtime.pressBack();
            break;
        case SDLK_BACKSPACE: runtime.onErase.emit(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: runtime.onEnter.emit(); break;
    }
}

}  // namespace

Host::Host(const Window::Options& options) : Host(options, {}) {}

Host::Host(const Window::Options& options, TimeSource time) : _window(options), _time(std::move(time)) {
    // SDL may begin with text input on; it has to match _typingAt, which starts empty.
    SDL_StopTextInput();
    Stage::getInstance().setScreenSize(_window.pixelSize());
    std::random_device entropy;
    Random::getInstance().seed(std::uint64_t{entropy()} << 32 | entropy());
    Runtime::getInstance().linkOpener = openInBrowser;
}

Host::RealClock::time_point Host::RealClock::now() noexcept {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return time_point(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
}

void Host::RealClock::sleepUntil(time_point until) {
    std::this_thread::sleep_until(until);
}

int Host::ticksDue(RealClock::time_point& due, RealClock::time_point now) {
    // After a long stall the older backlog is dropped here instead of being run in one go.
    due = std::max(due, now - MOST_TICKS_AT_ONCE * REAL_TICK);
    // Half a tick of tolerance keeps a 60 Hz display at one tick a frame.
    int ticks = 0;
    // A tick due in 0.4 of a tick runs already, one due in 0.6 waits.
    for (; due <= now + REAL_TICK / 2; due += REAL_TICK) ++ticks;
    return ticks;
}

void Host::run() {
    const Runtime& runtime = Runtime::getInstance();
    Clock& clock = Clock::getInstance();
    // Fed from the opening of the window, so the elapsed clock also counts the time before run().
    auto due = _time.now(), fed = _opened;
    while (!runtime.exitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const auto now = _time.now();
        // The whole time since the last round, even where ticks are dropped.
        clock.elapse(now - std::exchange(fed, now));
        for (int left = ticksDue(due, now); left > 0 && !runtime.exitRequested(); --left) clock.tick();

        followRuntime();
        if (!_minimized) {
            _window.drawStage();
            _window.present();
        }
        // Wakes a quarter tick early, which the tolerance in ticksDue() accepts as on time.
        // Minimized, it sleeps ten ticks past due, still short of MOST_TICKS_AT_ONCE, so the sleep
        // alone loses none.
        _time.sleepUntil(_minimized ? due + IDLE_TICKS * REAL_TICK : due - REAL_TICK / 4);
    }
}

void Host::touch(int id, TouchPhase phase, double shareX, double shareY) {
    Stage& stage = Stage::getInstance();
    stage.touch(id, phase, {shareX * stage.size().width, shareY * stage.size().height});
}

void Host::mouse(TouchPhase phase, int x, int y) {
    touch(MOUSE, phase, x / _window.inputSize().width, y / _window.inputSize().height);
}

void Host::handle(const SDL_Event& event) {
    Runtime& runtime = Runtime::getInstance();
    const auto finger = [&](TouchPhase phase) {
        touch(static_cast<int>(event.tfinger.fingerId & INT32_MAX), phase, event.tfinger.x, event.tfinger.y);
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button.x, event.button.y);
    };
    switch (event.type) {
        case SDL_QUIT: runtime.exit(); break;
        case SDL_MOUSEBUTTONDOWN: button(TouchPhase::Began); break;
        case SDL_MOUSEBUTTONUP: button(TouchPhase::Ended); break;
        // Sent with no button down too; Stage then knows no finger of this number and ignores it.
        case SDL_MOUSEMOTION: mouse(TouchPhase::Moved, event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: finger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: finger(TouchPhase::Moved); break;
        case SDL_FINGERUP: finger(TouchPhase::Ended); break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT: runtime.onTyped.emit(event.text.text); break;
        case SDL_TEXTEDITING: runtime.onComposing.emit(event.edit.text); break;
        case SDL_WINDOWEVENT:
            if (const auto change = event.window.event; change == SDL_WINDOWEVENT_MINIMIZED ||
                                                        change == SDL_WINDOWEVENT_RESTORED ||
                                                        change == SDL_WINDOWEVENT_MAXIMIZED) {
                // Maximizing counts as coming back too.
                _minimized = change == SDL_WINDOWEVENT_MINIMIZED;
                runtime.setActive(!_minimized);
            }
            break;
    }
}

void Host::followRuntime() {
    const Runtime& runtime = Runtime::getInstance();
    (runtime.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    if (runtime.typingAt == _typingAt) return;
    _typingAt = runtime.typingAt;
    if (!_typingAt) return SDL_StopTextInput();

    const Size stage = Stage::getInstance().size(), window = _window.inputSize();
    // From stage points to window units: with a window 1600 wide over 800 points, an x of 100
    // becomes 200.
    const Rect at = Matrix{.a = window.width / stage.width, .d = window.height / stage.height}.apply(*_typingAt);
    SDL_Rect field{int(at.x), int(at.y), int(at.width), int(at.height)};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

}  // namespace engine
