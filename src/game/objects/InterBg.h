#pragma once

#include "game/Prelude.h"

namespace game {

/// The opaque full-screen sheet that panels and sub-screens put under themselves. It starts hidden.
class InterBg : public Sprite {
public:
    InterBg();

    /// Shows it; with `fade`, one that was hidden fades in.
    void init(bool fade = false);
    /// Hides it, wherever it is.
    void destroy() { setVisible(false); }

private:
    Scope _scope;
};

}  // namespace game
