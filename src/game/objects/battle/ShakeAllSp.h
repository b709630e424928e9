#pragma once

#include "game/Prelude.h"

namespace game {

/// A heavy blow, a special, a footfall and a landing.
enum class Shake { SHAKE_RD = 1, SHAKE_SUPER = 2, SHAKE_WALK = 4, SHAKE_DT = 5 };

/// Holds the battle world and shakes it. Its position belongs to the shake alone.
class ShakeAllSp : public Sprite {
public:
    using enum Shake;

    /// Replaces the shake that is running.
    void shake(Shake kind);
    void enterHandler();
    void setSpeedMul(double speedMul) { _speedMul = speedMul; }

private:
    std::optional<Shake> _shakeType;
    std::size_t _shakeIdx = 0;
    double _speedMul = 1;
};

}  // namespace game
