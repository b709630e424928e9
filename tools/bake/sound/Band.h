#pragma once

#include <filesystem>

#include "Score.h"

namespace sound {

/// Records each voice alone and mixes them. Unless it is cut, the result loops. `scratch` is a folder to work in.
Stereo perform(const Score& score, const std::filesystem::path& scratch);

}  // namespace sound
