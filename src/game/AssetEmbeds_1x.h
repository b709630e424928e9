#pragma once

#include <string_view>

#include "engine/core/Embedded.h"

namespace game {

/// The table of everything baked into the program, by entry name.
struct AssetEmbeds_1x {
    /// Throws `engine::MissingAsset`.
    static std::string_view get(std::string_view name) { return engine::embedded(name); }
};

}  // namespace game
