#pragma once

#include "game/Prelude.h"
#include "rules/Equipment.h"

namespace game {

/// The pulsing light behind a drawn item, which tells its grade. It starts hidden.
class DrawBgLight : public Sprite {
public:
    DrawBgLight();

    void init(rules::Grade grade);
    void hide();

private:
    std::shared_ptr<MovieClip> _light;
    Scope _pulse;
};

}  // namespace game
