#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class InMovie : public Sprite {
public:
    explicit InMovie(Game&) { setVisible(false); }

    void initialize() {}
    void disposeTemporarily() {}
    void pauseGame() {}
    void continueGame() {}
};

}  // namespace game
