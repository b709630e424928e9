#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class ContactMgr : public Singleton<ContactMgr> {
public:
    int getDp() const { return 0; }
};

}  // namespace game
