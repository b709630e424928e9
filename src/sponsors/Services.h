#pragma once

#include <map>
#include <memory>

#include "engine/platform/AdServices.h"
#include "sponsors/Surface.h"

namespace sponsors {

/// Shows posters where the banners and interstitials would be. It has no banners while they are not on sale; an
/// interstitial loads by the next tick.
class StandInDisplayAds : public engine::DisplayAds {
public:
    void setBannersOnSale(bool onSale) override { _bannersOnSale = onSale; }
    void showBanner(const std::string& name, BannerSize size, Edge edge) override;
    void showNativeBanner(const std::string& name, const std::string& unit, Size size, Point pixels) override;
    void hideBanner(const std::string& name) override;
    void requestInterstitial() override;
    void showInterstitial() override;

private:
    void put(const std::string& name, const std::shared_ptr<Sprite>& banner, Point at);

    bool _bannersOnSale = false;
    std::map<std::string, std::shared_ptr<Sprite>> _banners;
    engine::Scope _scope;
};

/// Once started, it has a video ready whenever none is playing.
class StandInVideos : public engine::RewardedVideos {
public:
    void start(const std::string&) override { _ready = true; }
    bool isReady() const override { return _ready; }
    void show() override;

private:
    bool _ready = false;
};

/// An offerwall that has no offers for anyone.
class StandInOfferwall : public engine::Offerwall {
public:
    void open(const std::string& userId) override;
};

}  // namespace sponsors
