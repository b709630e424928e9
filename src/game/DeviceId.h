#pragma once

#include <filesystem>
#include <string>

namespace game {

/// The id by which the service knows this device: read from its file in `folder`, or made and kept there.
std::string loadDeviceId(const std::filesystem::path& folder);

}  // namespace game
