#pragma once

#include "Files.h"

namespace bake {

/// Copies the game's two fonts from the system into `out`.
void copyFonts(const Path& out);

}  // namespace bake
