#pragma once

#include "Bitmap.h"
#include "Cache.h"
#include "Drawing.h"

namespace bake {

constexpr int WIDEST_PAGE = 4096;
constexpr int TALLEST_PAGE = 8192;

/// A rendered drawing with its transparent borders trimmed off.
struct Sprite {
    Bitmap bitmap;
    double density = DEFAULT_DENSITY;
    /// Where the bitmap's corner lies, in points from a picture's top left or from a piece's pivot.
    Pair corner;
    /// The untrimmed size, in points.
    Pair frame;
    bool opaque = false;

    /// The whole frame of a picture.
    Bitmap untrimmed() const;
};

/// Renders the drawings in parallel; equal ones, and those that the cache knows, are not rendered again.
std::vector<Sprite> renderAll(const std::vector<Drawing>& drawings, const Cache& cache);

}  // namespace bake
