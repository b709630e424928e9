#pragma once

#include "Cache.h"

namespace bake {

struct StripOptions {
    Path source;
    Path output;
    /// Empty lists choose all; the animation "setup" is the setup pose.
    std::vector<std::string> skeletons;
    std::vector<std::string> animations;
    std::string skin;
    /// "slot=attachment" pairs.
    std::vector<std::string> shown;
    int steps = 8;
    /// Pixels to the point; 0 fits each animation into one row.
    double zoom = 0;
};

/// Writes a film strip of a rig file's animations.
void writeStrip(const StripOptions& options, const Path& library, const Cache& cache);

}  // namespace bake
