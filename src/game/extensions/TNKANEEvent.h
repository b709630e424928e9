#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A status message of the ad-network extension.
struct TNKANEEvent {
    enum class Type {
        TNK_FAIL_NO_AD,
        TNK_FAIL_NO_IMAGE,
        TNK_FAIL_TIMEOUT,
        TNK_FAIL_CANCELED,
        TNK_FAIL_SYSTEM,
        TNK_FULL_ONCLOSE,
        TNK_FULL_ONLOAD,
        TNK_VIDEO_ONLOAD,
        TNK_VIDEO_COMPLETED,
        TNK_VIDEO_ONCLOSE,
        UNITY_ADS_COMPLETE,
        UNITY_ADS_SKIPPED,
    };
    using enum Type;

    /// The status code of each type.
    static constexpr std::array<std::string_view, 12> CODES{
        "tnkFailNoAd",       "tnkFailNoImage",  "tnkFailTimeout",   "tnkFailCanceled",
        "tnkFailSystem",     "tnkOnClose",      "tnkFullOnLoad",    "tnkVideoOnLoad",
        "tnkVideoCompleted", "tnkVideoOnClose", "unityAdsComplete", "unityAdsSkipped",
    };

    Type type;
    /// The message's level, as it came.
    std::optional<std::string> data;
};

}  // namespace game
