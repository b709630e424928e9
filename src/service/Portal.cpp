/*
 * Builds two JSON answers and one HTML page from the configuration passed in, and keeps nothing
 * between calls. The JSON answers check the request's flag first and refuse any other as
 * malformed. The page picks its wording and its banner field by language from one table, and puts
 * the configured text through escapeHtml before it joins the markup. The game list and the page
 * share one fallback for a missing banner.
 */
#include "service/Portal.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "service/Config.h"
#include "service/Protocol.h"

namespace service {
namespace {

struct PageTexts {
    const char* language;
    const char* title;
    const char* noGames;
    // Points at the field of a game that holds this language's banner, so that one loop in
    // moreGamesPage serves all the rows.
    std::string OtherGame::*banner;
};

// The first row serves every other language.
constexpr std::array PAGE_TEXTS{
    PageTexts{"en", "More games", "There are no other games yet.", &OtherGame::bannerEnglish},
    PageTexts{"ko", "다른 게임", "아직 다른 게임이 없습니다.", &OtherGame::bannerKorean},
    PageTexts{"ja", "その他のゲーム", "他のゲームはまだありません。", &OtherGame::bannerJapanese},
};

// A pattern for fmt: {0} is the language, {1} the title, used twice, and {2} the finished list. A
// literal brace added here, as in a style sheet, must be doubled. Nothing is escaped on the way
// in.
constexpr const char* PAGE = R"(<!DOCTYPE html>
<html lang="{0}">
<meta charset="utf-8">
<title>{1}</title>
<body style="font-family: sans-serif; text-align: center">
<h1>{1}</h1>
{2}</body>
</html>
)";

std::string escapeHtml(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        // Works byte by byte, which leaves UTF-8 text whole, as these four are plain ASCII. "A&B"
        // becomes "A&#38;B". A single quote passes unchanged, so an attribute that takes the
        // result must stand in double quotes.
        const bool special = std::string_view("&<>\"").find(letter) != std::string_view::npos;
        escaped += special ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return escaped;
}

/// A game with no banner in some language shows its English one.
const std::string& bannerOf(const OtherGame& game, std::string OtherGame::*banner) {
    // The result refers into the game, so it lives no longer than the configuration. It is empty
    // when the English banner is empty too.
    return (game.*banner).empty() ? game.bannerEnglish : game.*banner;
}

}  // namespace

Json answerVersionCheck(const Json& request, const Config& config, const std::string& ownUrl) {
    // The order matters: "info" is looked up only once it is known to be there.
    if (!request.contains("info") || Fields(request["info"]).textOrEmpty("flag") != "verchk") {
        return refused("", MALFORMED);
    }
    Json banners = Json::array();
    Json icons = Json::array();
    for (const HouseAd& ad : config.houseAds) {
        banners.push_back({{"code", ad.code},
                           {"url", ad.url},
                           {"img", ad.banner},
                           {"title", ad.titleKorean},
                           {"title_e", ad.titleEnglish},
                           {"score", ad.weight}});
        // An ad with no icon still has its row among the banners, but gets none in
        // admob_exit_house.
        if (ad.icon.empty()) continue;
        icons.push_back({{"code", ad.code}, {"url", ad.url}, {"thumbnail", HOUSE_AD_PICTURES + ad.icon}});
    }
    const AdSettings& ads = config.ads;
    // One setting, screenChangeChance, feeds both full_banner_prob and full_banner_prob2. The two
    // install lists are sent empty whatever the configuration says.
    return success("verchk", {{"version", config.newestVersion},
                              {"housead_list", banners},
                              {"housead_path", ownUrl + HOUSE_AD_PICTURES},
                              {"housead_time", ads.houseAdSeconds},
                              {"housealert_prob", ads.houseAlertChance},
                              {"full_banner_prob", ads.screenChangeChance},
                              {"full_banner_prob2", ads.screenChangeChance},
                              {"banner_pos", ads.bannerOnTop ? "T" : "B"},
                              {"admob_exit_house", icons},
                              {"admob_full_score", ads.fullScreenDisplayShare},
                              {"tnk_full_score", ads.fullScreenNetworkShare},
                              {"video_admob", ads.videoDisplayShare},
                              {"video_tnk", ads.videoNetworkShare},
                              {"video_value_unityads", ads.videoServiceShare},
                              {"install_applist", Json::array()},
                              {"install_rewardlist", Json::array()},
                              {"install_click", "FALSE"}});
}

Json answerGameList(const Json& request, const Config& config) {
    if (Fields(request).textOrEmpty("flag") != "newgame") return refused("", MALFORMED);
    Json rows = Json::array();
    for (const OtherGame& game : config.otherGames) {
        // img_e is taken directly, as the English banner is itself what bannerOf falls back to.
        rows.push_back({{"app_id", game.appId},
                        {"imgYN", game.bannerEnglish.empty() ? "N" : "Y"},
                        {"img_k", bannerOf(game, &OtherGame::bannerKorean)},
                        {"img_e", game.bannerEnglish},
                        {"img_j", bannerOf(game, &OtherGame::bannerJapanese)}});
    }
    return success("newgame", {{"new_list", rows}});
}

std::string moreGamesPage(const Config& config, const std::string& language) {
    // Compares text, since language is a std::string, and needs the whole code to match: "ko"
    // finds its row, while "ko-KR" gets the first one.
    const auto found = std::ranges::find(PAGE_TEXTS, language, &PageTexts::language);
    const PageTexts& texts = found == PAGE_TEXTS.end() ? PAGE_TEXTS.front() : *found;

    std::string list = config.otherGames.empty() ? fmt::format("<p>{}</p>\n", texts.noGames) : "";
    for (const OtherGame& game : config.otherGames) {
        const std::string& banner = bannerOf(game, texts.banner);
        // With no banner to show, the link holds the title alone and not a broken image.
        const std::string picture =
            banner.empty() ? "" : fmt::format(R"(<img src="{}{}" alt=""><br>)", GAME_PICTURES, escapeHtml(banner));
        // The picture goes in as it is, because it is already markup around an escaped name;
        // escaping it again would show the tag as text.
        list += fmt::format("<p><a href=\"market://details?id={}\">{}{}</a></p>\n", escapeHtml(game.appId), picture,
                            escapeHtml(game.title));
    }
    return fmt::format(PAGE, texts.language, texts.title, list);
}

}  // namespace service
