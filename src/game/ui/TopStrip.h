#pragma once

#include "game/Prelude.h"

namespace game {

/// A notice that drops in over the middle of the top edge, stays a while and leaves. It never takes a touch.
class TopStrip : public Sprite {
protected:
    struct Motion {
        double hiddenY, shownY;
        Seconds slide;
        /// From the start of the slide in to the start of the slide out.
        Seconds stay;
        /// From the end of the slide out until the strip counts as gone.
        Seconds gap;
    };

    /// Starts out hidden. `plate` is the picture behind the words.
    TopStrip(std::string_view plate, const Motion& motion);

    /// What moves; its origin is the middle of its top edge.
    Sprite& slider() const { return *_slider; }
    /// Plays from the start, also when it is showing.
    void dropIn();
    virtual void onGone() {}

private:
    void slideOut();

    Motion _motion;
    std::shared_ptr<Sprite> _slider;
    Scope _scope;
};

}  // namespace game
