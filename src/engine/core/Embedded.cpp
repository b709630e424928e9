#include "engine/core/Embedded.h"

#include <algorithm>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace engine {

std::string_view embedded(std::string_view name) {
    for (const EmbeddedFile& file : embeddedFiles())
        if (file.name == name) return {reinterpret_cast<const char*>(file.data), file.size};
    throw MissingAsset(name);
}

void pageOut(std::string_view bytes) {
    const auto page = static_cast<std::uintptr_t>(getpagesize());
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    for (const EmbeddedFile& file : embeddedFiles()) {
        const auto fileStart = reinterpret_cast<std::uintptr_t>(file.data);
        if (start < fileStart || start >= fileStart + file.size) continue;
        // Only whole pages inside the file: those are read-only and backed by the program's own file.
        const auto first = std::max(start, fileStart + page - 1) / page, end = (start + bytes.size()) / page;
        if (first < end) madvise(reinterpret_cast<void*>(first * page), (end - first) * page, MADV_DONTNEED);
    }
}

void releaseEmbeddedPages() {
    for (const EmbeddedFile& file : embeddedFiles()) pageOut({reinterpret_cast<const char*>(file.data), file.size});
}

}  // namespace engine
