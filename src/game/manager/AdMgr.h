#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class AdMgr : public Singleton<AdMgr> {
public:
    void preLoad() {}
    void showExit() {}
    void showNative() {}
    void hideNative() {}
    void activeAdVux() {}
    bool showFullBanner() { return false; }
};

}  // namespace game
