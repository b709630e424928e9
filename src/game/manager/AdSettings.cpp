/*
 * Turns the version check's raw weights into shares that add up to 1, then turns a random draw
 * into an order of providers.
 */
#include "game/manager/AdSettings.h"

#include "game/util/JsonRead.h"

namespace game {
namespace {

void readFullShares(AdSettings& settings, const nlohmann::json& result) {
    const double display = realAt(result, "admob_full_score");
    const double network = realAt(result, "tnk_full_score");
    // Weights of 3 and 1 give 0.75 and 0.25. Two zeros would divide 0 by 0, so the display-ad
    // service then takes all.
    settings.displayFullShare = display == 0 && network == 0 ? 1 : display / (display + network);
    settings.networkFullShare = 1 - settings.displayFullShare;
}

void readVideoShares(AdSettings& settings, const nlohmann::json& result, bool withNetwork) {
    const double display = realAt(result, "video_admob");
    double network = withNetwork ? realAt(result, "video_tnk") : 0;
    double service = realAt(result, "video_value_unityads");
    // Keeps the sum off zero: without any weight, the network gets everything where it may serve,
    // otherwise the video service.
    if (display == 0 && network == 0 && service == 0) (withNetwork ? network : service) = 1;
    const double sum = display + network + service;
    settings.networkVideoShare = withNetwork ? network / sum : 0;
    settings.serviceVideoShare = service / sum;
}

}  // namespace

AdSettings AdSettings::read(const nlohmann::json& result, Lang lang) {
    AdSettings settings{.fullBannerProb = realAt(result, "full_banner_prob"),
                        .bannerOnTop = textAt(result, "banner_pos") == "T"};
    readFullShares(settings, result);
    readVideoShares(settings, result, lang == Lang::Ko);
    return settings;
}

// With a service share of 0.3 and a network share of 0.5, a draw of 0.6 asks the network first and
// 0.9 the display-ad service. NaN shares also end there.
std::array<AdProvider, 3> AdSettings::videoOrder(double draw) const {
    using enum AdProvider;
    if (draw < serviceVideoShare) return {VideoService, Network, Display};
    if (draw < serviceVideoShare + networkVideoShare) return {Network, VideoService, Display};
    return {Display, VideoService, Network};
}

}  // namespace game
