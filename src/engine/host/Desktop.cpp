/*
 * Reads the locale, the XDG folders and the user's number from the environment and the system,
 * tests folders for writing and hands links to the desktop. An unset variable and an empty one
 * count the same.
 */
#include "engine/host/Desktop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path xdgFolder(const char* name, const char* underHome) {
    // A relative path is passed over as if unset.
    if (const std::filesystem::path folder = variable(name); folder.is_absolute()) return folder;
    const std::filesystem::path home = variable("HOME");
    if (home.empty()) throw std::runtime_error(fmt::format("neither {} nor HOME is set", name));
    return home / underHome;
}

}  // namespace

std::string localeName() {
    // The first that is not empty wins; de_DE@euro gives de-DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = variable(name);
        if (locale.empty()) continue;
        std::ranges::replace(locale, '_', '-');
        return locale.substr(0, locale.find_first_of(".@"));
    }
    return "C";
}

std::filesystem::path userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path userCacheFolder() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

std::uint32_t userNumber() {
    return ::getuid();
}

void requireWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Only a real write shows a full disk.
    std::string probe = folder / ".probe-XXXXXX";
    const int file = error ? -1 : ::mkstemp(probe.data());
    // Unlinked before the write, so that no probe stays behind on a full disk; the open descriptor
    // still works. The chain stops at the first failure, before a later call could change errno.
    if (!error && (file < 0 || ::unlink(probe.c_str()) != 0 || ::write(file, "?", 1) != 1))
        error.assign(errno, std::generic_category());
    if (file >= 0) ::close(file);
    if (error) throw std::runtime_error(fmt::format("cannot use the folder {}: {}", folder.string(), error.message()));
}

void openInBrowser(const std::string& url) {
    std::string program = "xdg-open", link = url;
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return;
    // Reaping the child keeps it from staying a zombie, and the detached thread spares the caller
    // the wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
