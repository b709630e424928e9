#pragma once

#include "Files.h"

namespace bake {

/// Writes an assembler source that links in every file of `folder`, with a table of them. It changes only when they do.
void writeEmbedding(const Path& folder, const Path& output);

}  // namespace bake
