#pragma once

#include "engine/audio/Mixer.h"
#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// One item floating near the lobby unit: either in a circle that can be dragged onto the unit, or just on show.
class ArrowCircle : public Sprite {
public:
    enum class Mode { MODE_EQP, MODE_UPG };
    using enum Mode;

    /// Starts out hidden.
    ArrowCircle();
    ~ArrowCircle() override { destroy(); }

    /// Shows `item` at its resting point, also when another is showing.
    void init(EqpPtr item, Mode mode = MODE_EQP);
    /// Hides it and lets go of the finger.
    void destroy();

    /// The circle was dragged onto the unit: the item, its part's place, and the direction that it came from.
    Signal<const EqpPtr&, Point, double> onDrop;

private:
    Point unitOrigin() const;
    void follow(const Touch& touch);
    void release();
    void step();
    void stepRing();
    void stepArrows();
    void moveTo(Point centre);
    /// Points the arrows from the circle to the part's place, and returns the distance between the two.
    double aimArrows();

    std::shared_ptr<Image> _picture, _circle, _ring;
    std::shared_ptr<Sprite> _arrows;
    std::weak_ptr<DisplayObject> _unit;

    Mode _mode = MODE_EQP;
    EqpPtr _item;
    /// Both from the unit's origin.
    Point _anchor, _rest;
    double _bobPhase = 0;
    double _ringStep;
    std::optional<Touch> _finger;
    engine::SoundChannel _dragSound;
    Scope _shown;
};

}  // namespace game
