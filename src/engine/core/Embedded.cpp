#include "engine/core/Embedded.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace engine {

std::string_view embedded(std::string_view name) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.name == name) return {reinterpret_cast<const char*>(file.data), file.size};
    throw MissingAsset(name);
}

void releaseEmbeddedPages() {
    const auto page = static_cast<std::uintptr_t>(getpagesize());
    for (const EmbeddedFile& file : embeddedFiles()) {
        // Only whole pages inside the file: those are read-only and backed by the program's own file.
        const auto start = reinterpret_cast<std::uintptr_t>(file.data);
        const std::uintptr_t first = (start + page - 1) / page * page, end = (start + file.size) / page * page;
        if (first < end) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

}  // namespace engine
