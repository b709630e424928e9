#pragma once

#include "game/Prelude.h"

namespace game {

/// The turning arrow in the middle of the stage. It starts hidden.
class BusySpinner : public Image {
public:
    BusySpinner();

    /// Also shows this veil, which lies elsewhere in the tree, whenever the arrow shows.
    void setVeil(std::shared_ptr<DisplayObject> veil);
    void setTurning(bool turning);

private:
    std::shared_ptr<DisplayObject> _veil;
    Scope _scope;
};

}  // namespace game
