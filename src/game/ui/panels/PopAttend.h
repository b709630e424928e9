#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopAttend : public Sprite {
public:
    explicit PopAttend(Game&) { setVisible(false); }

};

}  // namespace game
