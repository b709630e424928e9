#include "sponsors/Services.h"

#include <utility>

#include "sponsors/Posters.h"

namespace sponsors {

void StandInDisplayAds::showBanner(const std::string& name, BannerSize size, Edge edge) {
    const auto banner = size == BannerSize::Smart ? makeStripBanner() : makeRectangleBanner();
    const Size spare{Surface::size().width - banner->width(), Surface::HEIGHT - banner->height()};
    if (size == BannerSize::Rectangle && spare.width < 0) return;
    put(name, banner, {size == BannerSize::Smart ? 0 : spare.width / 2, edge == Edge::Top ? 0 : spare.height});
}

void StandInDisplayAds::showNativeBanner(const std::string& name, const std::string&, Size size, Point pixels) {
    put(name, makeNativeBanner(size), Surface::fromPixels(pixels));
}

void StandInDisplayAds::put(const std::string& name, const std::shared_ptr<Sprite>& banner, Point at) {
    hideBanner(name);
    banner->setName("sponsor:" + name);
    banner->setPosition(at);
    banner->setTouchable(false);
    Surface::getInstance().layer(Surface::Layer::Banners).addChild(_banners[name] = banner);
}

void StandInDisplayAds::hideBanner(const std::string& name) {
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
        _ready = true;
        onClosed.emit();
    };
    showVideo([this] { onCompleted.emit(); }, closed);
}

void StandInOfferwall::open(const std::string&) {
    showOfferwall(Surface::getInstance().say({"스폰서 미션", "Sponsor offers", "スポンサーのオファー"}));
}

}  // namespace sponsors
