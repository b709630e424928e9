#pragma once

#include "game/Prelude.h"

namespace game {

class Main;

class PopExit : public Sprite {
public:
    explicit PopExit(Main&) { setVisible(false); }

};

}  // namespace game
