/*
 * Gives out the daily check-in gift and the jewels for a review, and hands over jewels that are
 * waiting. rewardReview adds only to waitingJewels; they reach the balance when collectJewels
 * runs.
 */
#include "service/Config.h"
#include "service/actions/Action.h"

namespace service {
namespace {

constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
constexpr int REVIEW_JEWELS = 50;

struct DailyGift {
    int jewels = 0;
    int gold = 0;
    int meat = 0;
    int energy = 0;
};

/// The check-in popup's texts name the gold, meat and energy of these days.
constexpr std::array<DailyGift, 5> CHECK_IN_CYCLE{{
    {.jewels = 10},
    {.jewels = 10, .gold = 1000},
    {.jewels = 15, .meat = 2},
    {.jewels = 15, .energy = 100},
    {.jewels = 50},
}};

}  // namespace

Json checkIn(const Call& call) {
    Account& account = call.account;
    // Whole days of call.now: 86399 is still day 0, 86400 is day 1.
    const auto today = static_cast<int>(call.now / SECONDS_PER_DAY);
    // Also refuses when the clock has gone back to an earlier day.
    if (today <= account.lastCheckInDay) throw ALREADY_TAKEN;

    // Picked by the count before today's is added: 0 gives the first gift, 4 the fifth, and 5
    // starts the cycle again. A missed day does not reset it.
    const DailyGift& gift = CHECK_IN_CYCLE[static_cast<std::size_t>(account.checkIns) % CHECK_IN_CYCLE.size()];
    account.lastCheckInDay = today;
    credit(account.checkIns, 1);
    credit(account.jewels, gift.jewels);
    credit(account.gold, gift.gold);
    credit(account.meat, gift.meat);
    credit(account.energy, gift.energy);

    Json tiles = Json::array();
    for (const DailyGift& day : CHECK_IN_CYCLE) tiles.push_back(day.jewels);
    return {{"attend_cnt", account.checkIns}, {"show_jewel", tiles}, {"attend_jewel", gift.jewels}, {"evt_jewel", 0}};
}

Json rewardReview(const Call& call) {
    if (call.request.text("sns_type") != "google") throw MALFORMED;
    if (call.account.reviewed) throw ALREADY_TAKEN;
    call.account.reviewed = 1;
    credit(call.account.waitingJewels, REVIEW_JEWELS);
    return Json::object();
}

Json collectJewels(const Call& call) {
    // Read and emptied in one step, so a repeated call hands over 0.
    const int arrived = std::exchange(call.account.waitingJewels, 0);
    credit(call.account.jewels, arrived);
    return {{"upjewel", arrived}, {"remad", int{call.config.ads.removed}}};
}

}  // namespace service
