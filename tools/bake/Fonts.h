#pragma once

#include "Files.h"

namespace bake {

/// Copies the game's two fonts from the system into `out`.
void copyFonts(const Path& out);
/// The copies that `copyFonts` made in `out`.
std::vector<Path> copiedFonts(const Path& out);

}  // namespace bake
