#pragma once

#include <string>

namespace game {

/// The publisher's accounts with the ad providers. A deployment with real providers sets its own.
struct AdMgrConst {
    std::string admob_banner_id = "sponsor-ad-0000000000000000/0000000001";
    std::string admob_full_id = "sponsor-ad-0000000000000000/0000000002";
    std::string admob_native_id = "sponsor-ad-0000000000000000/0000000003";
    std::string admob_exit_id = "sponsor-ad-0000000000000000/0000000004";
    /// The game's id with the rewarded-video service.
    std::string unity_ads_id = "0000001";
};

}  // namespace game
