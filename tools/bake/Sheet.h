#pragma once

#include "Cache.h"

namespace bake {

struct SheetOptions {
    /// An atlas folder or one file.
    Path source;
    Path output;
    /// Only the names that start with one of these; all if there are none.
    std::vector<std::string> prefixes;
    /// Pixels to the point.
    double zoom = 1;
};

/// Writes a contact sheet of pictures, or of the pieces of a rig.
void writeSheet(const SheetOptions& options, const Path& library, const Cache& cache);

}  // namespace bake
