/*
 * Fixes the step that time advances by: sixty ticks to the second.
 */
#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr Seconds TICK{1.0 / TICKS_PER_SECOND};

}  // namespace engine
