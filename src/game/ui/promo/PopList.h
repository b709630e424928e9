#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopList : public Sprite {
public:
    explicit PopList(Game&) { setVisible(false); }

    void init() {}
};

}  // namespace game
