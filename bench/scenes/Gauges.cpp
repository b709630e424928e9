/*
 * Reads the clocks and the memory of this process, and picks percentiles from samples. The wall
 * clock is monotonic with an arbitrary start, so only differences between two readings mean
 * anything.
 */
#include "Gauges.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The kernel gives these fields in kB: for "VmRSS: 20480 kB", stod skips the blanks, stops at the
// unit, and the result is 20.
double readMemory(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / MB;
    throw std::runtime_error("cannot read the memory of this process");
}

}  // namespace

double wallTime() {
    return readClock(CLOCK_MONOTONIC);
}

double threadTime() {
    return readClock(CLOCK_THREAD_CPUTIME_ID);
}

double processTime() {
    return readClock(CLOCK_PROCESS_CPUTIME_ID);
}

double memoryNow() {
    return readMemory("VmRSS:");
}

double memoryPeak() {
    return readMemory("VmHWM:");
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace bench
