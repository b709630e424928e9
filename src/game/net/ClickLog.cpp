/*
 * Reports a click on a house ad with a single GET request, whose query names the ad and the place
 * of the click, plus the platform for banners.
 */
#include "game/net/ClickLog.h"

#include "engine/net/HttpClient.h"
#include "game/Main.h"
#include "game/Prelude.h"
#include "game/Settings.h"
#include "rules/Enums.h"

namespace game {

void ClickLog::send(Source source, std::string_view code) {
    // The order must match Source, whose value is the index: Alert is 1 and gives "alert".
    constexpr std::string_view TYPES[] = {"icon", "alert", "banner"};
    // The random number keeps caches from answering.
    std::string url =
        fmt::format("{}/minigame/house_icon_log.php?gid={}&c_type={}&ran={:.16f}", Settings::getInstance().versionHost,
                    engine::percentEncode(code), TYPES[rules::indexOf(source)], randomUnit());
    if (source == Source::Banner) url += fmt::format("&platform={}", Main::PLATFORM);
    _request.clear();
    engine::HttpClient::getInstance().get(_request, url, [](const engine::HttpResponse&) {});
}

}  // namespace game
