#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopBox : public Sprite {
public:
    explicit PopBox(Game&) { setVisible(false); }

    void init() {}
    void destroy() {}
};

}  // namespace game
