#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace bake {

using Path = std::filesystem::path;

/// Gives up on a source, with the reason.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; if it fails, `place` is put in front of the reason.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        fail("{}: {}", place, error.what());
    }
}

std::optional<std::string> tryReadFile(const Path& path);
std::string readFile(const Path& path);

/// Replaces the file in one step, and leaves it untouched when it already holds these bytes.
void writeFile(const Path& path, std::string_view bytes);

/// The files with that extension anywhere under `folder`, in name order; none if there is no such folder.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension);

/// The files that match a shell pattern, in name order.
std::vector<Path> filesMatching(const Path& pattern);

/// A fingerprint of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

}  // namespace bake
