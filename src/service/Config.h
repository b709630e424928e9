#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace service {

/// A message that the lobby shows once a run, to the app versions in its range.
struct Notice {
    std::string korean;
    std::string english;
    double minVersion = 0;
    double maxVersion = 1000;
};

/// One of the publisher's own games, advertised by a banner and by an icon in the exit dialog.
struct HouseAd {
    std::string code;
    std::string url;
    std::string titleKorean;
    std::string titleEnglish;
    std::string banner;  ///< File in the picture folder.
    std::string icon;    ///< File in the picture folder; without one the exit dialog leaves the game out.
    double weight = 1;
};

/// A row of the other-games list and of the more-games page. The banners are files in the picture folder.
struct OtherGame {
    std::string appId;
    std::string title;
    std::string bannerKorean;
    std::string bannerEnglish;
    std::string bannerJapanese;
};

/// Which ads show, and how they are shared out among the providers. Shares are relative weights.
struct AdSettings {
    bool removed = false;
    bool banner = false;
    bool bannerOnTop = false;
    double screenChangeChance = 0;
    double fullScreenDisplayShare = 1;
    double fullScreenNetworkShare = 0;
    double videoDisplayShare = 0;
    double videoNetworkShare = 0;
    double videoServiceShare = 1;
    int houseAdSeconds = 10;
    double houseAlertChance = 0;
};

/// What a publisher sets. The defaults give a quiet game whose only ad is the rewarded video.
struct Config {
    double newestVersion = 0;  ///< An app older than this is told to update.
    std::vector<Notice> notices;
    AdSettings ads;
    std::vector<HouseAd> houseAds;
    std::vector<OtherGame> otherGames;
    std::filesystem::path pictureFolder;
    std::string publicUrl;  ///< Scheme and host that players reach, when a proxy stands in front.
};

/// Reads a JSON file with the fields above; those left out keep their defaults.
/// Throws std::runtime_error, naming the fault, for an unreadable file, an unknown key or a value of the wrong type.
Config loadConfig(const std::filesystem::path& file);

}  // namespace service
