#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

/// What earns rewards outside the game: the offerwalls with the poll for their crystals, and the supply ship's video.
class OfferwallMgr : public Singleton<OfferwallMgr> {
public:
    /// Once, at launch.
    void init();
    void setGame(Game& game) { _game = &game; }
    /// The app has become active, or inactive.
    void igawStart();
    void igawEnd();

    // The offerwalls. The web service credits what is earned there, so each arms a poll for the way back.

    void showTNK();
    void showAdpop();
    void openNas(const std::string& custno);
    void setChkUpRuby(bool armed) { _chkUpRubyF = armed; }
    /// Sends the poll if it is armed, and disarms it.
    void chkUpRuby(bool force = false);
    /// Tells the player of credited crystals.
    void makeJewel(int count);
    void showToast(const std::string& text);

    // The rewarded video.

    /// Once, when the providers' shares are known.
    void prepareTNKVideoAd();
    bool hasTnkVideoAd() const;
    /// False while the video-delay record holds videos back.
    bool chkTnkVideoDelay() const;
    /// Does nothing when no provider has anything to show.
    void showRewardVideoAd();
    /// Closes the offer and hands over the supply ship's gift.
    void grantVideoReward();

private:
    void onVideoClosed();

    Game* _game = nullptr;
    bool _chkUpRubyF = false;
    /// The video on screen has been watched to its end.
    bool _videoRewardConn = false;
    Scope _videoEvents;
};

}  // namespace game
