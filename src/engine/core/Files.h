#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class Durability {
    Synced,  ///< On the disk before the call returns.
    Lazy,    ///< Survives the program's death but does not wait for the disk.
};

/// The whole file, or nothing when it is missing, unreadable or implausibly large.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// Writes beside the file and renames, so that a failure leaves the old one whole.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Synced);
/// Does nothing when there is no such file.
void removeFile(const std::filesystem::path& path);

/// A record is one JSON object. A file that holds anything else reads as missing.
std::optional<nlohmann::json> readRecord(const std::filesystem::path& path);
bool writeRecord(const std::filesystem::path& path, const nlohmann::json& record,
                 Durability durability = Durability::Synced);

}  // namespace engine
