#include "service/Config.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace service {
namespace {

using nlohmann::json;

/// Far deeper than any settings go. Reading a value copies it level by level, so a much deeper one would take more
/// stack than the thread has.
constexpr int MOST_NESTING = 100;

json parseNestedAtMost(std::istream& stream) {
    return json::parse(stream, [](int depth, json::parse_event_t, const json&) {
        if (depth > MOST_NESTING) throw std::runtime_error(fmt::format("nested deeper than {} levels", MOST_NESTING));
        return true;
    });
}

/// Hands out the keys of one record, so that a misspelt key is found left over.
class Section {
public:
    explicit Section(json record) : _rest(std::move(record)) {
        if (!_rest.is_object()) throw std::runtime_error("expected a record, found " + _rest.dump());
    }

    template <typename T>
    Section& read(const std::string& key, T& field) {
        if (!_rest.contains(key)) return *this;
        try {
            _rest.at(key).get_to(field);
        } catch (const json::type_error&) {
            throw std::runtime_error("\"" + key + "\" has the wrong type");
        }
        _rest.erase(key);
        return *this;
    }

    void finish() const {
        if (!_rest.empty()) throw std::runtime_error("unknown key \"" + _rest.begin().key() + "\"");
    }

private:
    json _rest;
};

}  // namespace

static void from_json(const json& record, Notice& notice) {
    Section(record)
        .read("korean", notice.korean)
        .read("english", notice.english)
        .read("minVersion", notice.minVersion)
        .read("maxVersion", notice.maxVersion)
        .finish();
}

static void from_json(const json& record, HouseAd& ad) {
    Section(record)
        .read("code", ad.code)
        .read("url", ad.url)
        .read("titleKorean", ad.titleKorean)
        .read("titleEnglish", ad.titleEnglish)
        .read("banner", ad.banner)
        .read("icon", ad.icon)
        .read("weight", ad.weight)
        .finish();
}

static void from_json(const json& record, OtherGame& game) {
    Section(record)
        .read("appId", game.appId)
        .read("title", game.title)
        .read("bannerKorean", game.bannerKorean)
        .read("bannerEnglish", game.bannerEnglish)
        .read("bannerJapanese", game.bannerJapanese)
        .finish();
}

static void from_json(const json& record, AdSettings& ads) {
    Section(record)
        .read("removed", ads.removed)
        .read("banner", ads.banner)
        .read("bannerOnTop", ads.bannerOnTop)
        .read("screenChangeChance", ads.screenChangeChance)
        .read("fullScreenDisplayShare", ads.fullScreenDisplayShare)
        .read("fullScreenNetworkShare", ads.fullScreenNetworkShare)
        .read("videoDisplayShare", ads.videoDisplayShare)
        .read("videoNetworkShare", ads.videoNetworkShare)
        .read("videoServiceShare", ads.videoServiceShare)
        .read("houseAdSeconds", ads.houseAdSeconds)
        .read("houseAlertChance", ads.houseAlertChance)
        .finish();
}

Config loadConfig(const std::filesystem::path& file) {
    // A folder opens as though it were a file, and fails only once it is read.
    std::error_code unknown;
    if (std::filesystem::is_directory(file, unknown))
        throw std::runtime_error(file.string() + " is a folder, not a file");
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));

    Config config;
    std::string pictureFolder;
    try {
        Section(parseNestedAtMost(stream))
            .read("newestVersion", config.newestVersion)
            .read("notices", config.notices)
            .read("ads", config.ads)
            .read("houseAds", config.houseAds)
            .read("otherGames", config.otherGames)
            .read("pictureFolder", pictureFolder)
            .read("publicUrl", config.publicUrl)
            .finish();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    if (!pictureFolder.empty()) config.pictureFolder = file.parent_path() / pictureFolder;
    return config;
}

}  // namespace service
