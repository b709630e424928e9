#pragma once

#include "game/Prelude.h"
#include "game/net/Results.h"

namespace game {

class Game;

class PopAttend : public Sprite {
public:
    explicit PopAttend(Game&) { setVisible(false); }

    void init(const CheckIn&) {}
};

}  // namespace game
