/*
 * Lets cairo draw straight into a bitmap's texels without a copy, so the bitmap must outlive the
 * surface or canvas made here.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "Bitmap.h"

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A cairo surface over the bitmap's own texels.
inline Surface surfaceOf(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.texels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
            cairo_surface_destroy};
}

inline Canvas canvasOn(Bitmap& bitmap) {
    // The canvas holds its own reference to the surface, so the temporary handle may go.
    return {cairo_create(surfaceOf(bitmap).get()), cairo_destroy};
}

}  // namespace bake
