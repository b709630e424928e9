#pragma once

#include "engine/host/Runtime.h"
#include "game/Prelude.h"

namespace game {

class Main;

class PopExit : public Sprite {
public:
    explicit PopExit(Main&) { setVisible(false); }

    static void exitFunc() { engine::Runtime::getInstance().exit(); }
};

}  // namespace game
