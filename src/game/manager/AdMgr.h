#pragma once

#include <nlohmann/json_fwd.hpp>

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
    void init(const nlohmann::json& /*versionAnswer*/, Game&) {}
    bool havePreload() const { return false; }
    bool getAdFreeFlag() const { return false; }
    void showTriggerAds() {}
    void visibleAd(bool) {}
    void hideBanner() {}
    void setAdfree(bool) {}

    bool botBannerFlag = false;
};

}  // namespace game
