/*
 * Weighs the other games from the version check's rows, picks one at random and shows its picture
 * as a banner that opens a link. The rows become entries once, in init; each show then draws from
 * them, fetches the picture through the cache and builds the banner when it arrives. Two scopes
 * keep the stages apart: one holds the running download, the other the banner's touch handler and
 * timer.
 */
#include "game/manager/HouseAdMgr.h"

#include <nlohmann/json.hpp>

#include "engine/host/Runtime.h"
#include "engine/platform/Platform.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/net/WebPictures.h"
#include "game/util/JsonRead.h"
#include "game/util/VuxUtil.h"

namespace game {
namespace {

constexpr PictureCache CACHE{"com.vux.housead/.img/", PictureCache::Format::Png};

/// The banner stands in the bottom right corner, clear of the title's controls and of the nickname popup.
constexpr Size LARGEST_BANNER{186, 120};
constexpr double MARGIN = 8;
/// Sets it off from the title picture.
constexpr double RIM = 3;

constexpr Text TITLE_KEY{"title", "title_e", "title_e"};
constexpr Text INVITATION{"새로운 무료게임을 설치해 볼까요?", "New free game ready. try it now?",
                          "New free game ready. try it now?"};
constexpr Text YES{"네", "YES", "YES"};
constexpr Text NO{"아니오", "NO", "NO"};
constexpr Localized<bool> YES_COMES_FIRST{true, false, false};

}  // namespace

void HouseAdMgr::init(const nlohmann::json& rows, const std::string& path, int seconds, double alertProbability) {
    _entries.clear();
    double sum = 0;
    for (const nlohmann::json& row : rows) {
        // The game doesn't advertise itself.
        if (textAt(row, "code") == Main::GAME_ID) continue;
        _entries.push_back({textAt(row, "code"), textAt(row, "url"), textAt(row, "img"), textAt(row, TITLE_KEY.get()),
                            realAt(row, "score")});
        sum += _entries.back().share;
    }
    if (_entries.empty()) return;
    // Scores become shares of 1, which pick relies on: scores of 2, 5 and 3 turn into 0.2, 0.5 and
    // 0.3.
    for (Entry& entry : _entries) entry.share /= sum;
    _time = Seconds(seconds);
    _path = path;
    VuxUtil::shuffle(_entries);
    VuxUtil::shuffle(_entries);
    show();
    // The shuffle makes the front entry a random one regardless of weight, so the invitation may
    // name another game than the banner. A probability of 0 never passes.
    if (alertProbability > randomUnit()) showInviteAlert(_entries.front());
}

std::size_t HouseAdMgr::pick() const {
    const double draw = randomUnit();
    double reached = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if ((reached += _entries[i].share) >= draw) return i;
    return 0;
}

void HouseAdMgr::show() {
    if (_entries.empty()) return;
    const Entry& entry = _entries[pick()];
    _view->setVisible(true);
    _loading.clear();
    // The callback holds its own copy of the entry, so it doesn't depend on the list staying as it
    // is.
    loadCachedPicture(_loading, CACHE, _path, entry.picture,
                      [this, entry](const Region& picture) { showBanner(entry, picture); });
}

void HouseAdMgr::showBanner(const Entry& entry, const Region& picture) {
    _showing.clear();
    _view->removeChildren();
    Image& banner =
        *_view->place<Image>({Main::STAGE_WIDTH - MARGIN, Main::STAGE_HEIGHT - Main::adMaskY - MARGIN}, picture);
    banner.setName("houseAd");
    banner.alignPivot(1, 1);
    shrinkToFit(banner, LARGEST_BANNER);
    // Measured only after pivot and scale are set, since both change the bounds. Child index 0
    // puts the rim behind the picture.
    const Rect rim = banner.bounds().inflated(RIM);
    _view->addChildAt(_view->place<Quad>({rim.x, rim.y}, rim.width, rim.height, palette::INK), 0);
    banner.onPhase(_showing, TouchPhase::Began, [this, entry](const Touch&) { openBannerLink(entry); });
    _showing.after(_time, [this] { hide(); });
}

// A download goes on, so that its picture is in the cache for the next run.
void HouseAdMgr::hide() {
    // A picture that arrives after this is still placed, but stays unseen because only show makes
    // the view visible again.
    _view->setVisible(false);
    _view->removeChildren();
    _showing.clear();
}

void HouseAdMgr::openBannerLink(const Entry& entry) {
    // Store links are logged and opened unchanged; other pages get the language appended as a
    // query.
    const bool toStore = entry.url.find("market") != std::string::npos;
    if (toStore) _log.send(ClickLog::Source::Banner, entry.code);
    engine::Runtime::getInstance().openLink(toStore ? entry.url : fmt::format("{}?LANG={}", entry.url, langCode()));
}

void HouseAdMgr::showInviteAlert(const Entry& entry) {
    const auto accept = [this, entry] {
        _log.send(ClickLog::Source::Alert, entry.code);
        engine::Runtime::getInstance().openLink(entry.url);
    };
    engine::Alert alert{entry.title, INVITATION.str(), {{NO.str(), {}}, {YES.str(), accept}}};
    // The choices are built with the refusal first, then turned round for the language that wants
    // the acceptance first.
    if (YES_COMES_FIRST.get()) std::ranges::reverse(alert.choices);
    engine::Platform::getInstance().showAlert(alert);
}

}  // namespace game
