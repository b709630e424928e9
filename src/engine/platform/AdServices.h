#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"

// What an ad provider implements. As they stand, these classes are a device without the service: nothing ever shows.
// No event is sent from inside the call that caused it.

namespace engine {

/// Banners and full-screen ads. Banners are told apart by name, and showing one again replaces it.
class DisplayAds {
public:
    enum class BannerSize {
        Smart,      ///< As wide as the screen.
        Rectangle,  ///< 300 by 250 density-independent pixels.
    };
    enum class Edge { Top, Bottom };

    virtual ~DisplayAds() = default;

    /// The units that later banners and interstitials are booked on.
    virtual void setUnits(const std::string& /*banner*/, const std::string& /*interstitial*/) {}
    /// Whether the publisher sells banner space at all. A provider may leave banners of every kind empty until it does.
    virtual void setBannersOnSale(bool) {}
    virtual void showBanner(const std::string& /*name*/, BannerSize, Edge) {}
    /// The size is in density-independent pixels, the position in device pixels.
    virtual void showNativeBanner(const std::string& /*name*/, const std::string& /*unit*/, Size, Point) {}
    /// Of either kind.
    virtual void hideBanner(const std::string& /*name*/) {}
    virtual void requestInterstitial() {}
    virtual void showInterstitial() {}

    Signal<> onInterstitialReceived;
    Signal<> onInterstitialFailed;
    Signal<> onInterstitialDismissed;
    Signal<> onNativeDismissed;
};

/// Videos that the player chooses to watch for a reward.
class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    /// Starts loading videos for that game.
    virtual void start(const std::string& /*gameId*/) {}
    virtual bool isReady() const { return false; }
    virtual void show() {}

    /// Watched to its end; comes before `onClosed`.
    Signal<> onCompleted;
    Signal<> onClosed;
};

/// A page of tasks that earn rewards. The app is inactive while it shows.
class Offerwall {
public:
    virtual ~Offerwall() = default;

    /// Once, at the app's start, for the provider's production server.
    virtual void start() {}
    virtual void open(const std::string& /*userId*/) {}
};

/// Counts the times that the app is in use.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startApplication() {}
    virtual void startSession() {}
    virtual void endSession() {}
};

}  // namespace engine
