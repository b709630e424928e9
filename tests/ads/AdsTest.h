/*
 * Gives the ad tests the names by which they find ads on screen, and a launch setup with chosen ad
 * settings.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/Main.h"
#include "game/manager/AdMgr.h"
#include "support/Player.h"

namespace test {

// What the stand-ins put on screen.
inline constexpr const char* BANNER = "sponsor:banner";
inline constexpr const char* NATIVE_BANNER = "sponsor:pause";
inline constexpr const char* EXIT_BANNER = "sponsor:exitBanner";
inline constexpr const char* CARD = "sponsorCard";
inline constexpr const char* VIDEO = "sponsorVideo";
inline constexpr const char* CLOSE = "sponsorClose";

// Other fields keep their defaults, and a caller may still change them before launch.
inline Setup withAds(const service::AdSettings& ads, game::Lang lang = game::Lang::En) {
    return {.lang = lang, .config = {.ads = ads}};
}

}  // namespace test
