#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopSetup : public Sprite {
public:
    explicit PopSetup(Game&) { setVisible(false); }

    void init() {}
    void destroy() {}
    void destroyTemp() {}
};

}  // namespace game
