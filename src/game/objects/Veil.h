#pragma once

#include "game/Palette.h"
#include "game/Prelude.h"

namespace game {

/// The dark sheet behind a modal popup. It takes the touches that were meant for what it covers.
class Veil : public Quad {
public:
    /// By default it covers the wide stage, with some to spare.
    explicit Veil(Size size = {880, 480}) : Quad(size.width, size.height, palette::BLACK, DARKNESS) {}

    void fadeIn(Scope& scope) {
        setAlpha(0);
        scope.tween(*this, 0.3s).alpha(DARKNESS);
    }

private:
    static constexpr double DARKNESS = 0.7;
};

}  // namespace game
