#pragma once

#include "Cache.h"

namespace bake {

/// Bakes the atlases, bitmaps, rigs and particle settings under `assets` into `out`, one file for each entry.
/// Files that would not change are left untouched. A failure lists the faults of every bad source.
void build(const Path& assets, const Path& out, const Cache& cache);

}  // namespace bake
