#pragma once

#include "game/Prelude.h"

namespace game {

class NumObj;

/// Counts the hits that follow each other closely, and keeps the player's record of them.
class ComboObj : public Sprite {
public:
    ComboObj();

    void incCombo();
    void enterHandler(double speedMul);
    int combo() const { return _combo; }

private:
    std::shared_ptr<NumObj> _number;
    int _combo = 0;
    /// Falls to 0 while no hit comes. It is the alpha too, so only its last part shows as a fade.
    double _an = 0;
    Scope _scope;
};

}  // namespace game
