#include "game/DeviceId.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <random>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/core/Files.h"

namespace game {
namespace {

constexpr const char* FILE_NAME = "com.vux.rauk.data1";
constexpr std::size_t LONGEST_ID = 128;
/// Ids are 128 bits, written as 32 lower-case hex digits; so are machine ids.
constexpr std::size_t ID_BYTES = 16;
using IdBytes = std::array<unsigned char, ID_BYTES>;

/// This game's own key. It is no secret: it only makes the id differ from what any other program derives from the same
/// machine. Changing it would detach every account whose id file is later lost.
constexpr IdBytes APP_KEY{0xb0, 0x58, 0x05, 0x46, 0x69, 0x01, 0x10, 0xef,
                          0xa9, 0x7b, 0x0f, 0x33, 0xb3, 0x56, 0x47, 0x78};

std::string hexOf(const IdBytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// A machine id as systemd and D-Bus keep it: 32 hex digits and a line end.
std::optional<IdBytes> parseMachineId(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (text.size() != 2 * ID_BYTES) return std::nullopt;
    IdBytes bytes{};
    for (std::size_t at = 0; at < ID_BYTES; ++at) {
        const char* digits = text.data() + 2 * at;
        if (std::from_chars(digits, digits + 2, bytes[at], 16).ptr != digits + 2) return std::nullopt;
    }
    return bytes;
}

/// Whether a stored id has the one form that the game writes: anything else in its file is damage.
bool isOwnForm(const std::string& id) {
    const auto bytes = parseMachineId(id);
    return bytes && hexOf(*bytes) == id;
}

/// The machine's id from the first file that holds a well-formed one. A machine that has none yet keeps nothing or
/// "uninitialized" there; all zeros would be shared by every such machine.
std::optional<IdBytes> readMachineId(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files)
        if (const auto id = parseMachineId(engine::readFile(file).value_or("")); id && *id != IdBytes{}) return id;
    return std::nullopt;
}

/// Keyed with the machine's id, over the game's key and the user, as application-specific machine ids are made: the
/// same every time, yet it shows neither the machine's id nor what another program or user gets.
std::optional<std::string> derivedId(const IdBytes& machine, std::uint32_t user) {
    std::array<unsigned char, ID_BYTES + sizeof user> message{};
    std::ranges::copy(APP_KEY, message.begin());
    for (std::size_t at = 0; at < sizeof user; ++at) message[ID_BYTES + at] = user >> (8 * (sizeof user - 1 - at));
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    if (!HMAC(EVP_sha256(), machine.data(), machine.size(), message.data(), message.size(), digest.data(), nullptr))
        return std::nullopt;
    IdBytes id{};
    std::copy_n(digest.begin(), ID_BYTES, id.begin());
    return hexOf(id);
}

/// The id finds the account, so it comes from the system's entropy and not from the game's seedable source.
std::string randomId() {
    std::random_device entropy;
    IdBytes id{};
    std::ranges::generate(id, [&] { return static_cast<unsigned char>(entropy()); });
    return hexOf(id);
}

}  // namespace

std::string readStoredId(const std::filesystem::path& file, const char* key) {
    auto record = engine::readRecord(file);
    if (!record || !(*record)[key].is_string()) return "";
    const std::string id = (*record)[key];
    return id.size() <= LONGEST_ID ? id : "";
}

std::string loadDeviceId(const std::filesystem::path& folder, const DeviceOwner& owner) {
    if (std::string stored = readStoredId(folder / FILE_NAME, "id"); isOwnForm(stored)) return stored;
    const auto machine = readMachineId(owner.machineIdFiles);
    std::optional<std::string> id = machine ? derivedId(*machine, owner.user) : std::nullopt;
    if (!id) id = randomId();
    engine::writeRecord(folder / FILE_NAME, {{"id", *id}});
    return *id;
}

}  // namespace game
