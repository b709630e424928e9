#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace service {

/// The source of all loot rolls.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// Both ends included.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <typename Choices>
    auto among(const Choices& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(_engine)];
    }

    /// An index into `weights`, each as likely as its weight.
    template <typename Weights>
    std::size_t weighted(const Weights& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_engine);
    }

private:
    std::mt19937_64 _engine;
};

}  // namespace service
