#pragma once

#include <memory>

#include "engine/core/Scope.h"

namespace game {

/// A reference to an object that somebody else owns. It turns null when the lender's scope ends, so a manager that
/// lives for the whole run never calls a screen that has been left.
template <class T>
class Borrowed {
public:
    void lend(engine::Scope& scope, T& object) {
        _object = &object;
        _loan = std::make_shared<engine::Link>();
        scope.adopt(_loan);
    }

    T* get() const { return _loan && _loan->active ? _object : nullptr; }

private:
    T* _object = nullptr;
    std::shared_ptr<engine::Link> _loan;
};

}  // namespace game
