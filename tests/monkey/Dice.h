#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "game/Prelude.h"

namespace test {

/// Chance for the tester, apart from the game's own. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    int below(std::size_t count) { return static_cast<int>(_engine() % count); }
    int between(int low, int high) { return low + below(static_cast<std::size_t>(high - low + 1)); }
    bool oneIn(int count) { return below(static_cast<std::size_t>(count)) == 0; }

    template <class Range>
    const auto& pick(const Range& choices) {
        return choices[below(std::size(choices))];
    }
    /// From choices that each have a `weight`.
    template <class Range>
    const auto& pickWeighted(const Range& choices) {
        std::size_t total = 0;
        for (const auto& choice : choices) total += choice.weight;
        int left = below(total);
        auto choice = std::begin(choices);
        while ((left -= choice->weight) >= 0) ++choice;
        return *choice;
    }

    game::Point pointIn(const game::Rect& box) { return {box.x + box.width * share(), box.y + box.height * share()}; }

private:
    double share() { return below(1000) / 1000.0; }

    std::mt19937_64 _engine;
};

}  // namespace test
