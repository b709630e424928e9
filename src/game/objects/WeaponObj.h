#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// The weapon pod that floats beside the lobby unit, whose child it is.
class WeaponObj : public Sprite {
public:
    WeaponObj();

    /// Takes its place and starts bobbing.
    void init();
    /// Shows `item`, or the bare mount for null, as the front or back half. Armour parts are ignored.
    void changeMyWeapon(rules::Part part, const EqpPtr& item);
    /// Stops bobbing.
    void destroy() { _bobbing.clear(); }

private:
    void bob();

    std::shared_ptr<Image> _back, _front;
    double _phase = 0;
    double _phaseStep = 0;
    Scope _bobbing;
};

}  // namespace game
