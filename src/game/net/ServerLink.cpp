/*
 * Sends requests through the shared channel and applies what the answers carry. `ask` counts the
 * requests that the player waits for and keeps the spinner up until the count is back at 0, while
 * `askInBackground` leaves it alone. The free functions copy totals into `DataMgr` and turn codes
 * into messages.
 */
#include "game/net/ServerLink.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/ui/PopMsg.h"

namespace game {

using enum rules::Currency;

void ServerLink::ask(Request request, OnAnswer onAnswer, Msg ifLost) {
    ++_awaited;
    PopMsg::getInstance().showLoading();
    _channel.send(
        std::move(request),
        [this, onAnswer = std::move(onAnswer)](const Answer& answer) {
            // The callback comes before `endWait`: if it asks again, the count goes from 1 to 2
            // and back to 1, so the spinner stays up without a gap.
            onAnswer(answer);
            endWait();
        },
        [this, ifLost] {
            endWait();
            showMessage(ifLost);
        });
}

void ServerLink::askInBackground(Request request, OnAnswer onAnswer, std::optional<Msg> ifLost) {
    _channel.send(std::move(request), std::move(onAnswer), [ifLost] {
        if (ifLost) showMessage(*ifLost);
    });
}

void ServerLink::endWait() {
    if (--_awaited == 0) PopMsg::getInstance().hideLoading();
}

Request action(const std::string& flag, nlohmann::json::object_t keys) {
    // The account is read when the request is built, not when it leaves the queue.
    return Request::action(flag, SaveMgr::getInstance().getCustno(), std::move(keys));
}

void takeTotal(const Answer& answer, rules::Currency currency, std::string_view key) {
    // An answer without a total under `key` leaves the player's as it is.
    if (const auto total = answer.total(key)) DataMgr::getInstance().setTotal(currency, *total, true);
}

void takeTotals(const Answer& answer) {
    takeTotal(answer, Jewel, "jewel");
    takeTotal(answer, Gold, "gold");
    takeTotal(answer, Energy, "energy");
}

void takeTotalsAndCoupons(const Answer& answer) {
    takeTotal(answer, Gold, "user_gold");
    takeTotal(answer, Energy, "user_energy");
    takeTotal(answer, Jewel, "jewel");
    for (rules::Coupon coupon : rules::COUPONS) takeCoupons(answer, coupon);
}

void takeCoupons(const Answer& answer, rules::Coupon coupon) {
    if (const auto count = answer.total(coupon.key())) DataMgr::getInstance().setCoupons(coupon, *count);
}

void explainRefusal(const Answer& answer, std::initializer_list<Refusal> refusals) {
    const auto* refusal = std::ranges::find(refusals, answer.code(), &Refusal::code);
    if (refusal != refusals.end()) showMessage(refusal->message);
}

}  // namespace game
