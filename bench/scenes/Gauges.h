#pragma once

#include <vector>

// Clocks in seconds, and memory in MB of 2^20 bytes.

namespace bench {

inline constexpr double MB = 1 << 20;
inline constexpr double MS_PER_SECOND = 1000;

double wallTime();
/// Processor time, which other programs on the machine hardly disturb.
double threadTime();
double processTime();

/// Resident memory: now, and at its highest since the process began.
double memoryNow();
double memoryPeak();

double percentile(std::vector<double> samples, double share);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

}  // namespace bench
