#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopHelp : public Sprite {
public:
    explicit PopHelp(Game&) { setVisible(false); }

    void init() {}
    void destroy() {}
    void destroyTemp() {}
};

}  // namespace game
