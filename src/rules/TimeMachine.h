#pragma once

#include <optional>

#include "rules/Currency.h"

namespace rules {

/// The first stage index from which the time machine can be used.
inline constexpr int TIME_MACHINE_MIN_STAGE = 15;

/// What going back to the first stage pays.
struct TimeMachineReward {
    int energy = 0;
    int jewels = 0;
    Currency couponTier = Currency::Gold;  ///< The draw that the coupons are for: "dg", "de" or "dj".
    int coupons = 0;
    bool operator==(const TimeMachineReward&) const = default;
};

/// Nothing before `TIME_MACHINE_MIN_STAGE`.
std::optional<TimeMachineReward> timeMachineReward(int stage0);

}  // namespace rules
