#pragma once

#include "game/Prelude.h"
#include "rules/Chests.h"

namespace game {

/// A supply box that lies on the ground, glowing in the colour of its grade, until it is picked up.
class DropBox : public Sprite {
public:
    DropBox();

    /// Shows it where it stands and lets it bounce down to `landingY`.
    void init(rules::Chest chest, double landingY);
    /// Floats from one height to the other and fades. It takes no more touches.
    void collect(double fromY, double toY);
    void hide();
    rules::Chest chest() const { return _chest; }

private:
    std::shared_ptr<MovieClip> _box, _beams, _twinkles;
    rules::Chest _chest = rules::Chest::B1;
    Scope _scope;
};

}  // namespace game
