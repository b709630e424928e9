#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Signal.h"

namespace sound {

/// One clip to bake.
struct Job {
    std::string name;
    std::string origin;  ///< Where its source is, for messages.
    std::string text;    ///< All that decides its sound.
    std::function<Stereo(const std::filesystem::path& scratch)> render;
};

/// Turns jobs into Ogg files, by way of a cache that several builds may share at the same time.
class Oven {
public:
    Oven(std::filesystem::path output, std::filesystem::path cache);

    /// Leaves an output file that is already right untouched, so that nothing is linked again for it.
    void bake(const Job& job) const;

private:
    std::filesystem::path _output;
    std::filesystem::path _cache;
};

}  // namespace sound
