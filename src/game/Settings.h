#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "game/DeviceId.h"
#include "game/manager/AdMgrConst.h"

namespace game {

/// What the program or a test decides before the game starts.
struct Settings : engine::Singleton<Settings> {
    /// The app-private folder.
    std::filesystem::path dataDir;
    /// Shared storage, for picture caches.
    std::filesystem::path cacheDir;
    /// The device locale, such as "ko-KR".
    std::string locale = "en-US";
    /// What the device id is made from, when its file holds none of the form that the game writes.
    DeviceOwner deviceOwner;
    /// The advertising-id provider, which may answer late or never. A desktop has none, which is said with all zeros.
    std::function<void(std::function<void(std::string)>)> askAdId = [](const auto& answer) {
        answer("00000000-0000-0000-0000-000000000000");
    };

    /// The web service's hosts, each a scheme and authority such as "http://127.0.0.1:8080".
    std::string actionHost;
    std::string versionHost;
    std::string gameListHost;
    void setHosts(const std::string& host) { actionHost = versionHost = gameListHost = host; }

    AdMgrConst adUnits;

    /// The key under which the account file is written: Latin letters and digits. Files need the key that wrote them.
    std::string cipherKey = "belt5860quo1417fadorabe0853";
};

}  // namespace game
