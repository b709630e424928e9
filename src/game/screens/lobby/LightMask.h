#pragma once

#include "game/Prelude.h"

namespace game {

/// The sheet over the lobby that makes the reveals' cuts and flashes. Even when clear, it takes every touch.
class LightMask : public Quad {
public:
    LightMask();

    /// Covers the lobby at once.
    void cover(Color color);
    void fadeIn(Color color, Seconds time);
    void fadeOut(Seconds time, Ease ease);
    /// Calls once, when a finger next comes down.
    void awaitTap(std::function<void()> call);
    void hide();

private:
    Scope _scope;
};

}  // namespace game
