#include "game/DeviceId.h"

#include <random>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace game {
namespace {

constexpr const char* FILE_NAME = "com.vux.rauk.data1";
constexpr std::size_t LONGEST_ID = 128;

/// The id finds the account, so it comes from the system's entropy and not from the game's seedable source.
std::string makeDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

std::string readStoredId(const std::filesystem::path& file, const char* key) {
    auto record = engine::readRecord(file);
    if (!record || !(*record)[key].is_string()) return "";
    const std::string id = (*record)[key];
    return id.size() <= LONGEST_ID ? id : "";
}

std::string loadDeviceId(const std::filesystem::path& folder) {
    if (std::string stored = readStoredId(folder / FILE_NAME, "id"); !stored.empty()) return stored;
    const std::string id = makeDeviceId();
    engine::writeRecord(folder / FILE_NAME, {{"id", id}});
    return id;
}

}  // namespace game
