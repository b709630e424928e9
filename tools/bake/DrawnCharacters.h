#pragma once

#include "Files.h"

namespace bake {

/// Writes the C++ source of the list of characters that the fonts in the folder `baked` draw, for the nickname rule.
/// It changes only when they do.
void writeDrawnCharacters(const Path& baked, const Path& output);

}  // namespace bake
