/*
 * Measures the game as a process: how soon a freshly started program shows a frame, and how much
 * processor time the main loop uses while its window is minimised. The first starts a child and
 * waits for a byte from the preloaded probe; the second feeds window events to the loop from
 * another thread.
 */
#include <cstdio>
#include <thread>

#include <SDL_events.h>

#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "Viewer.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Host.h"
#include "support/Battle.h"
#include "support/TempDir.h"

namespace bench {
namespace {

double timeToFirstFrame(const test::TempDir& data) {
    // `exec` puts the game in the shell's place. The paths stand in single quotes, so they must
    // not contain one.
    const std::string command = fmt::format("LD_PRELOAD='{}' exec '{}' --data-dir '{}'", FIRST_FRAME_PROBE,
                                            BRONTAK_PROGRAM, data.path().string());
    const double start = wallTime();
    const std::unique_ptr<FILE, int (*)(FILE*)> game(popen(command.c_str(), "r"), pclose);
    // Blocks until the probe writes its newline; a game that exits earlier gives end of file and
    // throws.
    if (!game || std::fgetc(game.get()) != '\n') throw std::runtime_error("the game drew no frame");
    // The time is read before the pipe's owner calls pclose, so waiting for the child to end is
    // not counted.
    return wallTime() - start;
}

}  // namespace

void launch(benchmark::State& state) {
    std::vector<double> times;
    // Each launch gets a new data folder, which lives until its time has been stored.
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(times.emplace_back(timeToFirstFrame({})));
    report("launch", target::FIRST_FRAME, median(times));
}

void minimised(benchmark::State& state) {
    using game::operator""s;
    for ([[maybe_unused]] auto _ : state) {
        engine::Host host({});
        const test::Player player = test::inFight(champion());
        engine::Mixer::getInstance().openDevice();
        // host.run() holds this thread until the quit event, so the events come from another. It
        // is declared last and so joined first, before the player and the host go.
        std::jthread desktop([] {
            SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
            SDL_PushEvent(&event);
            std::this_thread::sleep_for(1s);
            const double processStart = processTime(), wallStart = wallTime();
            std::this_thread::sleep_for(3s);
            // 0.03 s of processor time in 3 s is 1 %, just within the limit.
            report("minimised", target::IDLE_LOAD, 100 * (processTime() - processStart) / (wallTime() - wallStart));
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        });
        host.run();
    }
}

}  // namespace bench
