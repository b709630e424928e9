/*
 * Registers the bench scenes, runs those that the command line picks, and prints the figures they
 * reported. It exits with 0 when `printFigures` is content, 1 when it is not, and 2 for bad
 * arguments or a scene that threw.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "Figures.h"
#include "Scenes.h"
#include "rules/Worlds.h"

namespace {

constexpr int FRAMES = 1800;
constexpr int LAUNCHES = 7;

// A fixed iteration count keeps the library from choosing its own, so each scene runs exactly as
// long as asked.
auto* addScene(const char* name, void (*scene)(benchmark::State&), int iterations = 1) {
    return benchmark::RegisterBenchmark(name, scene)->Iterations(iterations)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    // These must be set before a scene starts SDL or OpenGL, which read them then. The last
    // argument overrides what the caller's environment holds.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    addScene("memory", bench::memory);
    // Both ends of the range are included, hence the -1: one run of 1800 frames for each world.
    addScene("fight", bench::fight, FRAMES)->DenseRange(0, rules::WORLDS.size() - 1)->UseManualTime();
    addScene("lobby", bench::lobby, FRAMES)->UseManualTime();
    addScene("journey", bench::journey);
    addScene("launch", bench::launch, LAUNCHES)->UseManualTime();
    addScene("minimised", bench::minimised);
    addScene("service", bench::serviceRate);
    addScene("service-unread", bench::unreadPictures);
    addScene("service-log", bench::serviceLog);
    addScene("service-sign-up", bench::signUps);
    // Last, since the system is slow to forget its thousands of connections.
    addScene("service-cap", bench::unreadAtTheCap);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        // Figures from the scenes before the failure are still printed.
        bench::printFigures();
        fmt::print(stderr, "brontak-bench: {}\n", error.what());
        return 2;
    }
    return bench::printFigures() ? 0 : 1;
}
