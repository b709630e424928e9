#pragma once

#include "game/Prelude.h"
#include "game/manager/AdSettings.h"

namespace game {

class Game;

/// Decides when banners and full-screen ads show and who serves them, and keeps the banner strip in step.
class AdMgr : public Singleton<AdMgr> {
public:
    /// Once, at launch: starts the providers and loads the first ads.
    void preLoad();
    /// Takes the settings of the version check's result. Until then the defaults hold.
    void init(const nlohmann::json& result, Game& game);
    const AdSettings& settings() const { return _settings; }
    double tnk_video_score() const { return _settings.networkVideoShare; }
    double unity_video_score() const { return _settings.serviceVideoShare; }
    /// The app has become active again, which needs nothing of the present providers.
    void activeAdVux() {}

    // The banner. The strip only ever goes down to 0, and no banner shows after that.

    /// The web service's word. A refusal drops the strip at once, so that the next screen is laid out without it.
    void allowBanner(bool allowed);
    void visibleAd(bool show);
    /// Leaves the strip and its mask as they are.
    void hideBanner();

    // Full-screen ads. Each ends with `Game::backChangeScreen`.

    /// Whether an ad was started; without `probability` the web service's is taken.
    bool showFullBanner(std::optional<double> probability = std::nullopt);
    /// For the ads buttons.
    void showTriggerAds() { showFullBanner(1); }
    /// In place of a rewarded video: dismissing it earns the supply ship's gift.
    bool showRewardFullBanner();
    bool havePreload() const { return _havePreload; }

    // The battle panels' banner and the exit dialog's, which take turns with the banner unless they only `preload`.

    void showNative(bool preload = false);
    void hideNative(bool preload = false);
    void showExitBanner(bool preload = false);
    void hideExitBanner(bool preload = false);
    /// Opens the exit dialog, or closes it.
    void showExit();

    /// For this run only. It ends the banner and the full-screen ads, but not those that earn a reward.
    void setAdfree(bool adfree);
    bool getAdFreeFlag() const { return _adfreeFlag; }

private:
    void initNative();
    void armNetwork();
    bool showInterstitial();
    void onInterstitialDismissed();
    void afterFullBanner();

    Game* _game = nullptr;
    AdSettings _settings;
    /// In density-independent pixels, and in device pixels.
    Size _nativeSize;
    Point _nativePosition;
    bool _botBannerFlag = false;
    bool _havePreload = false;
    bool _adfreeFlag = false;
    bool _rewardBannerFlag = false;
    /// The game runs on behind the exit dialog, but its banners must not be drawn over it.
    bool _exitBannerUp = false;
    Scope _scope;
};

}  // namespace game
