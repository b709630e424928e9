#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// The blue afterimage of an item that was taken off the unit.
class RemEqpEff : public Image {
public:
    RemEqpEff();

    /// Flashes `item` centred on `at`, in place of a flash that still runs.
    void init(const EqpData& item, Point at);

private:
    Scope _flash;
};

}  // namespace game
