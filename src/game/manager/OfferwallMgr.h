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
    void prepareTNKVideoAd(Seconds /*delay*/) {}
    void showRewardVideoAd() {}
    void setChkUpRuby(bool) {}
    void makeJewel(int /*count*/) {}
};

}  // namespace game
