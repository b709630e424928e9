#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class InMovie : public Sprite {
public:
    enum class Movie { OPENING };
    using enum Movie;

    explicit InMovie(Game&) { setVisible(false); }

    void initialize() {}
    void disposeTemporarily() {}
    void pauseGame() {}
    void continueGame() {}
    void presetMovie(Movie) {}
};

}  // namespace game
