#pragma once

#include "game/Prelude.h"

namespace game {

/// The motion of a list along its one axis: it follows a finger, coasts on when let go, and springs back from beyond
/// its ends. The list rests between 0 and a lowest offset.
class Fling {
public:
    /// Where the list may rest, given its length and that of the view.
    void measure(double length, double viewLength) { _lowest = std::min(0.0, viewLength - length); }
    /// Stops coasting, and lets go of the finger.
    void stop();

    /// Follows the finger that last came down on a list at `offset`. Returns whether `touch` is that finger's.
    bool follow(const Touch& touch, double offset);
    /// The offset one frame later.
    double step(double offset);

    /// Whether the finger has lifted about where it came down.
    static bool isTap(const Touch& touch);

private:
    std::optional<int> _finger;
    /// In points a frame.
    double _speed = 0;
    /// The offset on the last frame of the drag.
    double _lastOffset = 0;
    double _lowest = 0;
};

}  // namespace game
