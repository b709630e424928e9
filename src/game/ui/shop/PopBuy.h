#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopBuy : public Sprite {
public:
    PopBuy() { setVisible(false); }

    void init(int) {}
};

}  // namespace game
