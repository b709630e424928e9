/*
 * Reads and writes files whole, reporting I/O failure by an empty result or false. Writes go to a
 * draft that is renamed over the target, so a reader finds either the old contents or the new.
 * JSON records pass through the same two functions.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::uintmax_t LARGEST_FILE = 16 << 20;
constexpr int DEEPEST_RECORD = 16;

bool writeAll(int file, std::string_view bytes) {
    // `write` may take just part of the bytes, or be interrupted before it takes any; both go
    // round again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A rename is only durable once its folder is.
void syncFolder(const std::filesystem::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the allocation below, so a huge file costs no memory.
    if (error || size > LARGEST_FILE) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    const std::string draft = path.string() + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool synced = durability == Durability::Synced;
    // The contents must reach the disk before the rename, or a power cut could leave the final
    // name on a partial file.
    const bool written = writeAll(file, bytes) && (!synced || ::fsync(file) == 0);
    // `close` comes first so that the descriptor is released even when writing failed.
    if (::close(file) != 0 || !written || ::rename(draft.c_str(), path.c_str()) != 0) {
        removeFile(draft);
        return false;
    }
    if (synced) syncFolder(path.parent_path());
    return true;
}

void removeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::optional<nlohmann::json> readRecord(const std::filesystem::path& path) {
    const auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    // Copying or printing JSON recurses, so a damaged file must not nest without end.
    const auto shallow = [](int depth, auto, const auto&) { return depth <= DEEPEST_RECORD; };
    // With `false`, bad syntax gives a discarded value instead of an exception, and the object
    // check turns it away. Values nested too deep are left out and the rest is kept.
    auto record = nlohmann::json::parse(*bytes, shallow, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

bool writeRecord(const std::filesystem::path& path, const nlohmann::json& record, Durability durability) {
    // `replace` swaps invalid UTF-8 for U+FFFD, where the default handler would throw.
    return replaceFile(path, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), durability);
}

}  // namespace engine
