#pragma once

#include "game/Prelude.h"

namespace game {

class BusySpinner;

/// The overlay between screens: a turning arrow, a percentage and a tip.
class InterLoading : public Sprite {
public:
    InterLoading();

    /// Shows it with a new tip, also in the middle of its fade-out.
    void init();
    /// Fades it out.
    void hide();
    void setLoadingPer(int percent);

private:
    std::shared_ptr<BusySpinner> _arrow;
    std::shared_ptr<TextField> _percent;
    std::shared_ptr<TextField> _tip;
    Scope _fade;
};

}  // namespace game
