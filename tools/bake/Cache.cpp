#include "Cache.h"

#include <cstdlib>

namespace bake {
namespace {

/// Raise this whenever the same sources would bake to something else.
constexpr int FORMAT_VERSION = 2;

}  // namespace

Cache Cache::fromEnvironment(const Path& fallback) {
    const char* folder = std::getenv("BRONTAK_BAKE_CACHE");
    return Cache(folder && *folder ? Path(folder) : fallback);
}

std::string Cache::obtain(std::string_view input, const std::function<std::string()>& make) const {
    if (_folder.empty()) return make();
    const Path file = _folder / fmt::format("art-{}", FORMAT_VERSION) / digest(input);
    if (auto known = tryReadFile(file); known && !known->empty()) return std::move(*known);
    std::string result = make();
    writeFile(file, result);
    return result;
}

}  // namespace bake
