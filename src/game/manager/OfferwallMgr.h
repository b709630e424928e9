#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

class OfferwallMgr : public Singleton<OfferwallMgr> {
public:
    void setGame(Game&) {}
    void igawStart() {}
    void igawEnd() {}
    void showTNK() {}
    void showAdpop() {}
    void openNas(const std::string&) {}
    bool hasTnkVideoAd() { return false; }
    bool chkTnkVideoDelay() { return true; }
};

}  // namespace game
