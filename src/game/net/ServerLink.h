#pragma once

#include <initializer_list>

#include "game/net/RequestChannel.h"
#include "game/ui/Msg.h"

namespace game {

class Game;

/// What all requests share: their one channel, the busy spinner, and the message for a lost connection.
class ServerLink {
public:
    using OnAnswer = RequestChannel::OnAnswer;

    explicit ServerLink(Game& game) : _game(game) {}

    /// Sends a request that the player waits for. The spinner stays until the last such request is over.
    void ask(Request request, OnAnswer onAnswer, Msg ifLost = Msg::NetworkErrContinue);
    /// Sends a request while the player carries on.
    void askInBackground(Request request, OnAnswer onAnswer, std::optional<Msg> ifLost = std::nullopt);

    bool busy() const { return _channel.busy(); }
    Game& game() const { return _game; }

private:
    void endWait();

    Game& _game;
    RequestChannel _channel;
    int _awaited = 0;
};

/// A request on behalf of the player's account.
Request action(const std::string& flag, nlohmann::json::object_t keys = {});

/// Adopts a total that the answer carries under `key`, and has the top bar count to it.
void takeTotal(const Answer& answer, rules::Currency currency, std::string_view key);
/// Adopts "gold", "energy" and "jewel".
void takeTotals(const Answer& answer);
/// Adopts "user_gold", "user_energy", "jewel" and all the coupon counts.
void takeTotalsAndCoupons(const Answer& answer);
void takeCoupons(const Answer& answer, rules::Coupon coupon);

/// An error code, and the message that explains it.
struct Refusal {
    std::string_view code;
    Msg message;
};
/// The service no longer knows the account.
inline constexpr Refusal NO_ACCOUNT{"E6001", Msg::ErrCustnoExit};

/// Shows the message for the answer's code, if that is one of `refusals`.
void explainRefusal(const Answer& answer, std::initializer_list<Refusal> refusals);

}  // namespace game
