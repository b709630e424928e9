#pragma once

#include <cmath>
#include <cstdint>

namespace rules {

/// Keeps the low 32 bits, as the protocol's integers do.
constexpr int wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

/// Truncates toward zero and wraps to 32 bits; NaN and the infinities give 0.
inline int toInt32(double value) {
    constexpr double RANGE = 4294967296.0;
    return std::isfinite(value) ? wrap32(static_cast<std::int64_t>(std::fmod(value, RANGE))) : 0;
}

}  // namespace rules
