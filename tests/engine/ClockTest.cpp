/*
 * Moves the shared Clock by hand, so that timers, signals and tweens run through seconds of game
 * time at once. Each timer and listener is tied to a Scope, and the tests check that nothing runs
 * after its scope, handle, signal or target has gone, even when a callback does the destroying.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

void wait(Seconds time) {
    Clock::getInstance().advance(time);
}

struct Slider : Tweenable {
    double x = 0, y = 0;
};

TEST(Clock, TimersFireOnTheirTickAndEndWithTheirScope) {
    int once = 0, repeated = 0, late = 0;
    auto scope = std::make_unique<Scope>();
    scope->after(0.5s, [&] { ++once; });
    scope->every(0.1s, [&] { ++repeated; });
    // Frees the scope from inside one of its own timers. The repeating timer, added earlier, still
    // gets its tenth call on this tick, while the one added below is dropped although it is due on
    // the same tick.
    scope->after(1s, [&] { scope.reset(); });
    scope->after(1s, [&] { ++late; });
    wait(0.5s - TICK);
    EXPECT_EQ(once, 0);
    wait(TICK);
    EXPECT_EQ(once, 1);
    wait(2s);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 10);
    EXPECT_EQ(late, 0);
}

TEST(Clock, StoppedFramesLeaveTimersRunning) {
    int frames = 0, timers = 0;
    Scope scope;
    scope.everyFrame([&] { ++frames; });
    scope.every(TICK, [&] { ++timers; });
    wait(3 * TICK);
    Clock::getInstance().setFramesRunning(false);
    wait(3 * TICK);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(timers, 6);
}

TEST(Signal, BearsListenersThatAddRemoveAndDestroy) {
    auto signal = std::make_unique<Signal<int>>();
    Scope scope;
    std::string calls;
    Handle second;
    // Round 1 adds "a": b is cancelled before its turn, and c, added while emitting, waits for the
    // next round. Round 2 adds "ac". Round 3 adds "a", since c falls away with the signal.
    signal->connect(scope, [&](int round) {
        calls += 'a';
        second.cancel();
        if (round == 1) signal->connect(scope, [&](int) { calls += 'c'; });
        if (round == 3) signal.reset();
    });
    second = signal->connect(scope, [&](int) { calls += 'b'; });
    for (int round : {1, 2, 3}) signal->emit(round);
    EXPECT_EQ(calls, "aaca");
}

TEST(Tween, EveryEaseRunsSmoothlyFromStartToEnd) {
    // Relies on Linear being the last enumerator and on the values running from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(Ease::Linear); ++i) {
        EXPECT_NEAR(applyEase(Ease{i}, 1e-6), 0, 0.01) << i;
        EXPECT_NEAR(applyEase(Ease{i}, 1 - 1e-6), 1, 0.01) << i;
    }
    EXPECT_DOUBLE_EQ(applyEase(Ease::QuadOut, 0.5), 0.75);
    EXPECT_GT(applyEase(Ease::BackOut, 0.7), 1);
}

TEST(Tween, ANewTweenTakesOverOnlyItsOwnProperty) {
    Slider slider;
    Scope scope;
    int completions = 0;
    scope.tween(slider, 1s, Ease::Linear).value("x", slider.x, 60).value("y", slider.y, 60);
    wait(0.5s);
    // The second tween must start from this value: halfway from 100 to 160 is 130, while a start
    // at the old tween's 30 would give 95.
    slider.x = 100;
    scope.tween(slider, 1s, Ease::Linear).value("x", slider.x, 160).onComplete([&] { ++completions; });
    wait(0.5s);
    EXPECT_DOUBLE_EQ(slider.x, 130);
    EXPECT_DOUBLE_EQ(slider.y, 60);
    scope.tween(slider, 1s).value("x", slider.x, 0);
    wait(1s);
    EXPECT_EQ(slider.x, 0);
    EXPECT_EQ(completions, 0);
}

TEST(Tween, WaitsGoesBackAndEndsWithItsTarget) {
    auto slider = std::make_unique<Slider>();
    Scope scope;
    int completions = 0;
    // Waits until 1 s, reaches 10 at 2 s and is back at 0 at 3 s, so 2.5 s finds it at 5. Its
    // completion frees the slider, which also ends the 9 s tween on y before that can count.
    scope.tween(*slider, 1s, Ease::Linear).value("x", slider->x, 10).delay(1s).yoyo(1).onComplete([&] {
        ++completions;
        EXPECT_EQ(slider->x, 0);
        slider.reset();
    });
    scope.tween(*slider, 9s).value("y", slider->y, 1).onComplete([&] { ++completions; });
    wait(1s);
    EXPECT_EQ(slider->x, 0);
    wait(1.5s);
    EXPECT_NEAR(slider->x, 5, 1e-9);
    wait(10s);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
