#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopStory : public Sprite {
public:
    explicit PopStory(Game&) { setVisible(false); }

    void init() {}
};

}  // namespace game
