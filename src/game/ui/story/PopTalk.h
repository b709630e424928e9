#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class PopTalk : public Sprite {
public:
    explicit PopTalk(Game&) { setVisible(false); }

    void hide() {}
};

}  // namespace game
