#pragma once

#include <deque>
#include <functional>

#include "game/net/Answer.h"
#include "game/net/Request.h"

namespace game {

/// Carries requests to the web service, one at a time and in the order given.
///
/// Answers carry totals rather than changes, so order matters: a check-in that overtook the battle upload would have
/// its gift overwritten by the upload's older totals.
class RequestChannel {
public:
    using OnAnswer = std::function<void(const Answer&)>;
    using OnFailure = std::function<void()>;

    /// Exactly one of the two is called, on a later tick, unless the channel is gone by then. `onAnswer` gets every
    /// well-formed answer whatever its code; anything else is a transport failure. Both may send further requests.
    void send(Request request, OnAnswer onAnswer, OnFailure onFailure = {});

    /// Whether some request is under way or waiting.
    bool busy() const { return !_queue.empty(); }

private:
    struct Entry {
        Request request;
        OnAnswer onAnswer;
        OnFailure onFailure;
    };

    void startFirst();
    void finishFirst(const engine::HttpResponse& response);

    std::deque<Entry> _queue;
    engine::Scope _scope;
};

}  // namespace game
