#pragma once

#include <optional>

namespace game {

/// How a monster is shoved back and thrown up. Both move it by the step, whatever the battle speed.
class Knockback {
public:
    /// Adds about that many points to the right.
    void push(double distance) { _pushDist += distance; }
    /// Throws it up, and higher after a hard push.
    void launch();
    bool pushing() const { return _pushDist > 0; }

    /// One frame: how far it moves to the right.
    double stepPush();
    /// One frame: how high above the ground it then is.
    double stepJump();

private:
    double _pushDist = 0;
    /// Downwards; nothing while it stands.
    std::optional<double> _jumpSpeed;
    double _height = 0;
};

}  // namespace game
