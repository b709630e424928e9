/*
 * Shows a promotional icon from a JSON row: it downloads the picture, retrying on failure, and a
 * tap logs the click and then opens the link.
 */
#include "game/ui/promo/ExitIcon.h"

#include "engine/host/Runtime.h"
#include "game/Settings.h"
#include "game/net/ClickLog.h"
#include "game/net/WebPictures.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

constexpr double SCALE = 0.9;
constexpr Size LARGEST_PICTURE{100, 100};
constexpr int RETRIES = 5;
constexpr Seconds RETRY_DELAY = 3s;

}  // namespace

ExitIcon::ExitIcon(const nlohmann::json& row, ClickLog& log) {
    setName("exitIcon");
    setScale(SCALE);
    // Code and link are copied, but the log is held by reference and must outlive the icon.
    onTap(_scope, [&log, code = textAt(row, "code"), link = textAt(row, "url")] {
        log.send(ClickLog::Source::Icon, code);
        engine::Runtime::getInstance().openLink(link);
    });
    // Any other path would become part of the host's name.
    if (const std::string path = textAt(row, "thumbnail"); path.starts_with('/'))
        load(Settings::getInstance().versionHost + path, RETRIES);
}

void ExitIcon::load(const std::string& url, int retriesLeft) {
    const auto show = [this](const Region& picture) { shrinkToFit(*add<Image>(picture), LARGEST_PICTURE); };
    downloadPicture(_scope, url, show, [this, url, retriesLeft] {
        // Each failure passes on one try fewer, so five retries make at most six attempts, with 3
        // seconds before each retry. The wait lives in _scope, like the download.
        if (retriesLeft > 0) _scope.after(RETRY_DELAY, [this, url, retriesLeft] { load(url, retriesLeft - 1); });
    });
}

}  // namespace game
