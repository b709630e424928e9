#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopInfo : public Sprite {
public:
    explicit PopInfo(Game&) { setVisible(false); }

    void init() {}
    void destroy() {}
    void destroyTemp() {}
};

}  // namespace game
