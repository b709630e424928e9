#include "game/DeviceId.h"

#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace game {
namespace {

constexpr const char* FILE_NAME = "com.vux.rauk.data1";

/// The id finds the account, so it comes from the system's entropy and not from the game's seedable source.
std::string makeDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

std::string loadDeviceId(const std::filesystem::path& folder) {
    if (auto record = engine::readRecord(folder / FILE_NAME)) {
        if (const auto& id = (*record)["id"]; id.is_string() && id != "") return id;
    }
    const std::string id = makeDeviceId();
    engine::writeRecord(folder / FILE_NAME, {{"id", id}});
    return id;
}

}  // namespace game
