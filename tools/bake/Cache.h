#pragma once

#include <functional>

#include "Files.h"

namespace bake {

/// Remembers the results of slow work on disk, under a fingerprint of its input. Builds may share one at once.
class Cache {
public:
    /// With an empty path nothing is remembered.
    explicit Cache(Path folder = {}) : _folder(std::move(folder)) {}

    /// The folder named by BRONTAK_BAKE_CACHE, or else `fallback`.
    static Cache fromEnvironment(const Path& fallback);

    /// What `make` gave for this input before, or gives now.
    std::string obtain(std::string_view input, const std::function<std::string()>& make) const;

private:
    Path _folder;
};

}  // namespace bake
