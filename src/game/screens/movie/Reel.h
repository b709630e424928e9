#pragma once

#include "game/Prelude.h"

namespace game {

class Shot;

/// The shots of the opening movie, end to end. All are loaded at once, so that no cut has to wait.
class Reel : public Sprite {
public:
    Reel();

    /// Shows that frame of the film, counted from 1. It only runs forwards.
    void show(int frame, Lang lang);

private:
    std::vector<std::shared_ptr<Shot>> _shots;
};

}  // namespace game
