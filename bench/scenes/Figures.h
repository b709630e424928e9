#pragma once

#include <string>
#include <string_view>

namespace bench {

/// What one kind of figure should be.
struct Target {
    enum class Kind {
        /// Counted, so the same on any machine: a miss fails the run.
        Bound,
        /// Times and resident sizes follow the machine, its driver and its page cache, so they are only reported.
        AtMost,
        AtLeast,
    };

    std::string_view what;
    std::string_view unit;
    double limit;
    Kind kind = Kind::AtMost;
};

namespace target {

using enum Target::Kind;

inline constexpr Target MEDIAN_TICK{"tick and draw list, median", "ms", 0.3};
inline constexpr Target SLOW_TICK{"tick and draw list, 99th percentile", "ms", 1.5};
inline constexpr Target DRAW_CALLS{"most draw calls in a frame", "", 20, Bound};
inline constexpr Target OBJECTS_MADE{"display objects made, coins aside", "", 0, Bound};
inline constexpr Target WHOLE_FRAME{"whole frame / five plain quads", "x", 1.25};
inline constexpr Target FIRST_FRAME{"first frame", "s", 0.3};
inline constexpr Target SCREEN_CHANGE{"time beyond its own delays", "s", 0.3};
inline constexpr Target LONGEST_TICK{"longest tick outside the overlay", "ms", 16};
inline constexpr Target TEXTURES{"most textures", "MB", 160, Bound};
inline constexpr Target MEMORY{"most process memory", "MB", 320};
inline constexpr Target GROWTH{"memory growth, trip 2 to trip 20", "%", 2};
inline constexpr Target IDLE_LOAD{"share of one core", "%", 1};
inline constexpr Target SERVICE_RATE{"answers / bare commits", "x", 0.5, AtLeast};
inline constexpr Target BESIDE_SLOW_CLIENTS{"slowest answer to a new client", "s", 0.5};
/// Counted as a bound: whole pictures in memory would take eight times as much.
inline constexpr Target UNREAD_PICTURES{"most memory of the service", "MB", 200, Bound};
/// Counted as a bound: it sets the most connections that the service takes however many descriptors it may open.
inline constexpr Target AT_THE_CAP{"most memory of the service", "MB", 512, Bound};
inline constexpr Target OUT_OF_FILE{"longest a change is in the log alone", "s", 1};
inline constexpr Target SLOWEST_PURCHASE{"slowest purchase", "s", 0.1};
/// Counted as a bound: while the whole of a crafted name was composed, its sign-up cost about 40 times a plain one.
inline constexpr Target WORST_NICK{"worst nickname / plain, median", "x", 2, Bound};

}  // namespace target

/// Keeps a figure for the table at the end of the run.
void report(std::string scene, const Target& target, double value);
/// Prints every figure beside its target. False when a bound was missed, or nothing was measured.
bool printFigures();

}  // namespace bench
