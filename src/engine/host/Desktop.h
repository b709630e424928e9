#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// The locale that the environment asks for, installed or not: `ja_JP.UTF-8` is "ja-JP".
std::string localeName();

/// The user's XDG folders. They throw when the environment names neither them nor a home.
std::filesystem::path userDataFolder();
std::filesystem::path userCacheFolder();
/// The number of the user who runs the program.
std::uint32_t userNumber();
/// Makes the folder if need be; throws with a line for the player when files cannot be written in it.
void requireWritableFolder(const std::filesystem::path& folder);

/// Starts the desktop's handler for a link, without a shell and without waiting for it.
void openInBrowser(const std::string& url);

}  // namespace engine
