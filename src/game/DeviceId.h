#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/Desktop.h"

namespace game {

/// What sets this device apart from every other: the machine's own id, kept in the first of these files that holds one,
/// and the user on that machine, so that two people on one computer are two devices.
struct DeviceOwner {
    std::vector<std::filesystem::path> machineIdFiles{"/etc/machine-id", "/var/lib/dbus/machine-id"};
    std::uint32_t user = engine::userNumber();
};

/// The id that a record holds under `key`. Empty when there is none, or one so long that the service would turn down
/// every request that carries it.
std::string readStoredId(const std::filesystem::path& file, const char* key);

/// The id by which the service knows this device: read from its file in `folder`, or made and kept there. It is made
/// from the owner, so a lost file, or one that holds anything but 32 lower-case hex digits, is written again with the
/// same id; only a machine that has no id of its own gets a random one.
std::string loadDeviceId(const std::filesystem::path& folder, const DeviceOwner& owner);

}  // namespace game
