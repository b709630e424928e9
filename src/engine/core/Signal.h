#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scope.h"

namespace engine {

/// A list of listeners, called in the order they came. While it is being called, a listener may add listeners (they
/// wait for the next call), end any of them, or destroy the signal's owner (the rest are then skipped).
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Handle connect(Scope& scope, std::function<void(Args...)> call) {
        if (!_state) _state = std::make_shared<State>();
        if (_state->listeners.size() == _state->listeners.capacity()) _state->sweep();
        auto listener = std::make_shared<Listener>();
        listener->call = std::move(call);
        _state->listeners.push_back(listener);
        return scope.adopt(listener);
    }

    void emit(Args... args) const {
        if (!_state) return;
        const std::shared_ptr<State> state = _state;
        ++state->depth;
        for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i)
            if (Listener& listener = *state->listeners[i]; listener.active) listener.call(args...);
        --state->depth;
        state->sweep();
    }

    /// Ends every listener.
    void clear() {
        if (!_state) return;
        for (const auto& listener : _state->listeners) listener->active = false;
    }

    bool hasListeners() const {
        if (!_state) return false;
        for (const auto& listener : _state->listeners)
            if (listener->active) return true;
        return false;
    }

private:
    struct Listener : Link {
        std::function<void(Args...)> call;
    };
    struct State {
        std::vector<std::shared_ptr<Listener>> listeners;
        int depth = 0;

        void sweep() {
            if (depth == 0) dropInactive(listeners);
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
