#pragma once

#include <filesystem>
#include <string>

namespace game {

/// The id that a record holds under `key`. Empty when there is none, or one so long that the service would turn down
/// every request that carries it.
std::string readStoredId(const std::filesystem::path& file, const char* key);

/// The id by which the service knows this device: read from its file in `folder`, or made and kept there.
std::string loadDeviceId(const std::filesystem::path& folder);

}  // namespace game
