#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "game/Language.h"

namespace game {

/// Who can serve an ad: the display-ad service, the extension's network or the rewarded-video service.
enum class AdProvider { Display, Network, VideoService };

/// What the web service decides about ads. A number that it leaves out is NaN, which fails every comparison.
struct AdSettings {
    /// The chance of a full-screen ad at a screen change.
    double fullBannerProb = 0.5;
    bool bannerOnTop = false;
    /// Shares of the full-screen ads.
    double displayFullShare = 1;
    double networkFullShare = 0;
    /// Shares of the rewarded videos; the display-ad service has the rest.
    double networkVideoShare = 1;
    double serviceVideoShare = 0;

    /// From the version check's result. The network serves videos in Korean only.
    static AdSettings read(const nlohmann::json& result, Lang lang);

    /// The order in which the providers are asked for a video, for a draw in [0, 1).
    std::array<AdProvider, 3> videoOrder(double draw) const;
};

}  // namespace game
