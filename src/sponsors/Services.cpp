/*
 * Implements the engine's ad services with posters instead of real ads. Banners are kept by name
 * and put on the banner layer, while interstitials, videos and the offerwall open pages. Load,
 * completion and close events go out through the signals that the engine interfaces declare, as a
 * real service's would.
 */
#include "sponsors/Services.h"

#include <algorithm>
#include <utility>

#include "sponsors/Posters.h"

namespace sponsors {
namespace {

/// A narrower screen shows the rectangle smaller, drawn in towards the centre like the dialog that it belongs to.
constexpr double RECTANGLE_SCREEN_WIDTH = 600;

}  // namespace

void StandInDisplayAds::showBanner(const std::string& name, BannerSize size, Edge edge) {
    // Only new banners are refused. One that is already up stays until hideBanner is called for
    // it.
    if (!_bannersOnSale) return;
    const bool strip = size == BannerSize::Smart;
    const auto banner = strip ? makeStripBanner() : makeRectangleBanner();
    const double scale = strip ? 1 : std::min(1.0, Surface::size().width / RECTANGLE_SCREEN_WIDTH);
    banner->setScale(scale);
    const Point centre = Surface::centre();
    // Half the height, drawn in by the scale. On a screen 480 wide the rectangle has scale 0.8 and
    // a reach of 144, so its top edge lies at 36 or its bottom edge at 324. A strip has scale 1
    // and touches the screen's edge.
    const double reach = centre.y * scale;
    put(name, banner,
        {centre.x - banner->width() / 2, edge == Edge::Top ? centre.y - reach : centre.y + reach - banner->height()});
}

void StandInDisplayAds::showNativeBanner(const std::string& name, const std::string&, Size size, Point pixels) {
    if (_bannersOnSale) put(name, makeNativeBanner(size), Surface::fromPixels(pixels));
}

void StandInDisplayAds::put(const std::string& name, const std::shared_ptr<Sprite>& banner, Point at) {
    // Takes down a banner of the same name first; otherwise the map would lose track of it and it
    // could not be hidden.
    hideBanner(name);
    banner->setName("sponsor:" + name);
    banner->setPosition(at);
    banner->setTouchable(false);
    Surface::getInstance().layer(Surface::Layer::Banners).addChild(_banners[name] = banner);
}

void StandInDisplayAds::hideBanner(const std::string& name) {
    // For an unknown name extract gives an empty node, and nothing happens.
    if (const auto shown = _banners.extract(name)) shown.mapped()->removeFromParent();
}

void StandInDisplayAds::requestInterstitial() {
    _scope.after(engine::TICK, [this] { onInterstitialReceived.emit(); });
}

void StandInDisplayAds::showInterstitial() {
    showCard([this] { onInterstitialDismissed.emit(); });
}

void StandInVideos::show() {
    if (!std::exchange(_ready, false)) return;
    const auto closed = [this] {
        // Ready again before the signal goes out, so a listener may show the next video at once.
        _ready = true;
        onClosed.emit();
    };
    showVideo([this] { onCompleted.emit(); }, closed);
}

void StandInOfferwall::open(const std::string&) {
    showOfferwall(Surface::getInstance().say({"스폰서 미션", "Sponsor offers", "スポンサーのオファー"}));
}

}  // namespace sponsors
