/*
 * Decides when banners and full-screen ads appear, using the platform's display ads and the
 * `TnkANE` network. `preLoad` connects the display events and requests the first ad; `init`
 * supplies the settings and the `Game`, without which the mask and screen steps are skipped.
 * Showing a full-screen ad hides the bottom banner, and closing it leads to `afterFullBanner`,
 * which restores the banner and lets the game go on. `visibleAd` is the common gate for the bottom
 * banner, and the native and exit banners call it to make room for themselves.
 */
#include "game/manager/AdMgr.h"

#include "engine/platform/Platform.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/extensions/ContactMgr.h"
#include "game/extensions/TnkANE.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/ui/promo/PopExit.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

using engine::DisplayAds;

// These names identify each banner to the platform, so showing and hiding must use the same one.
constexpr const char* BANNER = "banner";
constexpr const char* NATIVE_BANNER = "pause";
constexpr const char* EXIT_BANNER = "exitBanner";

/// The native banner's size on the reference screen, and its corner as shares of any screen.
constexpr double NATIVE_BANNER_WIDTH = 304;
constexpr double NATIVE_BANNER_HEIGHT = 100;
constexpr Size REFERENCE_SCREEN{640, 360};
constexpr Point NATIVE_CORNER{0.26, 0.65};

constexpr Seconds RETRY_DELAY = 3s;

DisplayAds& displayAds() {
    return *engine::Platform::getInstance().displayAds;
}

const AdMgrConst& units() {
    return Settings::getInstance().adUnits;
}

// The platform takes both units together, so the full-screen unit is passed again each time.
// Bottom and exit banners share the banner unit, which must therefore be set before either is
// shown.
void useBannerUnit(const std::string& unit) {
    displayAds().setUnits(unit, units().admob_full_id);
}

void prepareNetworkAd() {
    TnkANE::getInstance().TnkIncentiveAd(TnkANE::TNK_PREPARE);
}

}  // namespace

void AdMgr::preLoad() {
    OfferwallMgr::getInstance().init();
    DisplayAds& ads = displayAds();
    useBannerUnit(units().admob_banner_id);
    ads.onInterstitialReceived.connect(_scope, [this] { _havePreload = true; });
    // A failed load is requested again after 3 seconds, not at once, so that a device without a
    // connection does not loop on requests.
    ads.onInterstitialFailed.connect(_scope,
                                     [this] { _scope.after(RETRY_DELAY, [] { displayAds().requestInterstitial(); }); });
    ads.onInterstitialDismissed.connect(_scope, [this] { onInterstitialDismissed(); });
    ads.onNativeDismissed.connect(_scope, [this] { visibleAd(true); });
    ads.requestInterstitial();
    initNative();
    // Shown and hidden straight away to preload it. The `true` leaves the bottom banner and its
    // mask alone.
    showExitBanner(true);
    hideExitBanner(true);
}

void AdMgr::initNative() {
    const ContactMgr& device = ContactMgr::getInstance();
    // Scales with the screen: a width of 1280 gives 304 * 1280 / 640 = 608, and a height of 720
    // gives 100 * 720 / 360 = 200.
    _nativeSize = {std::floor(NATIVE_BANNER_WIDTH * device.getWDp() / REFERENCE_SCREEN.width),
                   std::floor(NATIVE_BANNER_HEIGHT * device.getDp() / REFERENCE_SCREEN.height)};
    _nativePosition = {std::floor(NATIVE_CORNER.x * Main::STAGE_FULL_WIDTH),
                       std::floor(NATIVE_CORNER.y * Main::STAGE_FULL_HEIGHT)};
    showNative(true);
    hideNative(true);
}

void AdMgr::init(const nlohmann::json& result, Game& game) {
    _game = &game;
    _settings = AdSettings::read(result, Main::LANG);
    PopExit::getInstance().loadIcon(listAt(result, "admob_exit_house"));
    // With a share of 0 the network is not prepared and its events are not connected.
    if (_settings.networkFullShare > 0) armNetwork();
}

void AdMgr::armNetwork() {
    TnkANE& network = TnkANE::getInstance();
    network.on(TNKANEEvent::TNK_FULL_ONCLOSE).connect(_scope, [this](const TNKANEEvent&) {
        // The next ad is prepared as soon as this one closes, before the game moves on.
        prepareNetworkAd();
        afterFullBanner();
    });
    network.on(TNKANEEvent::TNK_FAIL_CANCELED).connect(_scope, [this](const TNKANEEvent&) {
        _scope.after(RETRY_DELAY, prepareNetworkAd);
    });
    prepareNetworkAd();
}

void AdMgr::allowBanner(bool allowed) {
    _botBannerFlag = allowed;
    displayAds().setBannersOnSale(allowed);
    // A mask height of 0 means no room for a banner, and `visibleAd` then returns early.
    if (!allowed) Main::adMaskY = 0;
}

void AdMgr::visibleAd(bool show) {
    if (!_botBannerFlag) Main::adMaskY = 0;
    // Being ad-free or having no mask height blocks both showing and hiding. The exit banner and
    // the tutorial block only showing, so a banner that is already up can still be hidden then.
    if (_adfreeFlag || Main::adMaskY == 0 || (show && (_exitBannerUp || DataMgr::getInstance().tuto))) return;
    if (show) {
        // The exit banner may have left its own unit set.
        useBannerUnit(units().admob_banner_id);
        displayAds().showBanner(BANNER, DisplayAds::BannerSize::Smart,
                                _settings.bannerOnTop ? DisplayAds::Edge::Top : DisplayAds::Edge::Bottom);
    } else {
        hideBanner();
    }
    if (_game) _game->visibleAdMask(show);
}

void AdMgr::hideBanner() {
    displayAds().hideBanner(BANNER);
}

bool AdMgr::showFullBanner(std::optional<double> probability) {
    // A given probability replaces the one from the settings. With 0.3, an ad is due when the draw
    // is below 0.3.
    const bool due = !_adfreeFlag && probability.value_or(_settings.fullBannerProb) > randomUnit();
    if (!due) return false;
    const TnkANE& network = TnkANE::getInstance();
    // A second draw picks the source: with a share of 0.7, a draw of 0.5 takes the display ad and
    // 0.9 the network's, if it has one ready. On the display path the result is false when none is
    // loaded.
    if (randomUnit() < _settings.displayFullShare || !network.hasFullAd()) return showInterstitial();
    visibleAd(false);
    network.TnkIncentiveAd(TnkANE::TNK_SHOW);
    return true;
}

bool AdMgr::showRewardFullBanner() {
    if (!showInterstitial()) return false;
    // Set only once the ad is really up; otherwise the next ordinary ad to close would pay the
    // reward. This path checks neither the ad-free flag nor a probability.
    _rewardBannerFlag = true;
    return true;
}

bool AdMgr::showInterstitial() {
    // A loaded ad serves once. The flag comes back with `onInterstitialReceived`, after the
    // request made on dismissal.
    if (!std::exchange(_havePreload, false)) return false;
    visibleAd(false);
    displayAds().showInterstitial();
    return true;
}

void AdMgr::onInterstitialDismissed() {
    displayAds().requestInterstitial();
    afterFullBanner();
    // The flag is cleared as it is read, so one ad pays at most one reward.
    if (std::exchange(_rewardBannerFlag, false)) OfferwallMgr::getInstance().grantVideoReward();
}

void AdMgr::afterFullBanner() {
    visibleAd(true);
    if (_game) _game->backChangeScreen();
}

void AdMgr::showNative(bool preload) {
    // The exit banner takes precedence over the native one.
    if (_exitBannerUp) return;
    displayAds().showNativeBanner(NATIVE_BANNER, units().admob_native_id, _nativeSize, _nativePosition);
    if (!preload) visibleAd(false);
}

void AdMgr::hideNative(bool preload) {
    displayAds().hideBanner(NATIVE_BANNER);
    if (!preload) visibleAd(true);
}

void AdMgr::showExitBanner(bool preload) {
    // Raised first, so that `showNative` and `visibleAd(true)` are refused while the exit banner
    // is up.
    _exitBannerUp = true;
    useBannerUnit(units().admob_exit_id);
    displayAds().showBanner(EXIT_BANNER, DisplayAds::BannerSize::Rectangle, DisplayAds::Edge::Top);
    if (!preload) visibleAd(false);
    displayAds().hideBanner(NATIVE_BANNER);
}

void AdMgr::hideExitBanner(bool preload) {
    // Must fall before `visibleAd(true)`, which would otherwise refuse to bring the bottom banner
    // back.
    _exitBannerUp = false;
    displayAds().hideBanner(EXIT_BANNER);
    if (!preload) visibleAd(true);
}

void AdMgr::showExit() {
    PopExit::getInstance().init();
}

void AdMgr::setAdfree(bool adfree) {
    _adfreeFlag = adfree;
    // The height goes to 0 only when ads are turned off; clearing the flag later does not set it
    // back.
    if (adfree && _game) _game->main().setAdMaskY(0);
}

}  // namespace game
