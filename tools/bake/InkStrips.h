#pragma once

#include "Bitmap.h"

namespace bake {

/// Upright strips, side by side, that hold all the ink of a wide bitmap and are quicker to draw than the whole of it.
/// None when that would gain little.
std::vector<TexelRect> inkStrips(const Bitmap& bitmap);

}  // namespace bake
