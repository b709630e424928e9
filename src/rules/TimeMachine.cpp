/*
 * Looks up the reward for going back to the first stage in a ladder of stage thresholds.
 */
#include "rules/TimeMachine.h"

namespace rules {
namespace {

struct Rung {
    int fromStage0;
    TimeMachineReward reward;
};

constexpr Rung LADDER[] = {
    {TIME_MACHINE_MIN_STAGE, {30, 2, Currency::Gold, 1}},
    {20, {100, 2, Currency::Gold, 1}},
    {30, {100, 5, Currency::Gold, 1}},
    {40, {300, 10, Currency::Gold, 2}},
    {50, {300, 30, Currency::Gold, 2}},
    {60, {500, 30, Currency::Gold, 3}},
    {80, {800, 50, Currency::Energy, 1}},
    {100, {1000, 100, Currency::Energy, 2}},
    {200, {2000, 250, Currency::Energy, 3}},
    {300, {3000, 400, Currency::Jewel, 1}},
};

}  // namespace

std::optional<TimeMachineReward> timeMachineReward(int stage0) {
    std::optional<TimeMachineReward> reward;
    // Later matches overwrite earlier ones, so the rungs must ascend. Stage index 45 ends on the
    // rung of 40: 300 energy, 10 jewels and two coupons.
    for (const Rung& rung : LADDER)
        if (stage0 >= rung.fromStage0) reward = rung.reward;
    return reward;
}

}  // namespace rules
