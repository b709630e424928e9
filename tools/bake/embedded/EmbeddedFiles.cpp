#include "engine/core/Embedded.h"

// The table that `bake embed` writes.
extern "C" const engine::EmbeddedFile EMBEDDED_FILES[];
extern "C" const std::size_t EMBEDDED_FILE_COUNT;

std::span<const engine::EmbeddedFile> engine::embeddedFiles() {
    return {EMBEDDED_FILES, EMBEDDED_FILE_COUNT};
}
