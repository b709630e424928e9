#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"

namespace engine {

/// The run's one source of randomness. It starts from a fixed seed; the host seeds it from the system.
class Random : public Singleton<Random> {
public:
    void seed(std::uint64_t seed) { _state = seed; }
    std::uint64_t next();

private:
    std::uint64_t _state = 1;
};

/// Uniform in [0, 1).
double randomUnit();
/// Uniform among 0 to `count` - 1.
int randomInt(int count);
/// Uniform in [low, high).
double randomBetween(double low, double high);

}  // namespace engine
