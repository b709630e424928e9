#include "engine/core/Random.h"

namespace engine {

// SplitMix64: the same sequence on every platform, which the standard distributions do not promise.
std::uint64_t Random::next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

double randomUnit() {
    return static_cast<double>(Random::getInstance().next() >> 11) * 0x1.0p-53;
}

int randomInt(int count) {
    return static_cast<int>(randomUnit() * count);
}

double randomBetween(double low, double high) {
    return low + randomUnit() * (high - low);
}

}  // namespace engine
