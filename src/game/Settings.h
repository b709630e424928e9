#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Singleton.h"

namespace game {

/// What the program or a test decides before the game starts.
struct Settings : engine::Singleton<Settings> {
    /// The app-private folder.
    std::filesystem::path dataDir;
    /// Shared storage, for picture caches.
    std::filesystem::path cacheDir;
    /// The device locale, such as "ko-KR".
    std::string locale = "en-US";

    /// The web service's hosts, each a scheme and authority such as "http://127.0.0.1:8080".
    std::string actionHost;
    std::string versionHost;
    std::string gameListHost;

    /// The key under which the account file is written: Latin letters and digits. Files need the key that wrote them.
    std::string cipherKey = "belt5860quo1417fadorabe0853";
};

}  // namespace game
