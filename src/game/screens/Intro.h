#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class Intro : public Sprite {
public:
    explicit Intro(Game&) { setVisible(false); }

    void initialize() {}
    void disposeTemporarily() {}
    void chkAndGoGame() {}
};

}  // namespace game
