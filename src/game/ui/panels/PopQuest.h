#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopQuest : public Sprite {
public:
    explicit PopQuest(Game&) { setVisible(false); }

    void init() {}
};

}  // namespace game
