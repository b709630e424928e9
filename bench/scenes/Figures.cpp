/*
 * Gathers figures in one list for the whole process, then prints them as a table and turns them
 * into the verdict of the run; calls to report() must not overlap.
 */
#include "Figures.h"

#include <vector>

#include <fmt/core.h>

namespace bench {
namespace {

struct Figure {
    std::string scene;
    Target target;
    double value;
};

std::vector<Figure> figures;

}  // namespace

void report(std::string scene, const Target& target, double value) {
    figures.push_back({std::move(scene), target, value});
}

bool printFigures() {
    bool boundsHold = !figures.empty();
    fmt::print("\n");
    for (const auto& [scene, goal, value] : figures) {
        const bool atLeast = goal.kind == target::AtLeast, bound = goal.kind == target::Bound;
        const bool met = atLeast ? value >= goal.limit : value <= goal.limit;
        // Limits are inclusive. With a Bound of 20, a value of 21 prints FAILED and clears the
        // result for good, while a missed AtMost or AtLeast leaves it alone.
        boundsHold &= met || !bound;
        fmt::print("{:<20}{:<38}{:>10.3f} {:<3} {} {:<5} {}\n", scene, goal.what, value, goal.unit,
                   atLeast ? ">=" : "<=", goal.limit,
                   met     ? "ok"
                   : bound ? "FAILED"
                           : "missed");
    }
    return boundsHold;
}

}  // namespace bench
