/*
 * Connects the offerwalls and rewarded videos to the player's rewards. Opening a wall arms a flag,
 * and the next return to the app spends it on one request for credited crystals. Videos take
 * another path: the providers' shares decide who is asked first, a completion event marks the
 * video as watched, and the close event then either grants the gift or shows the cancel message.
 * The shares must have been read from AdMgr before the videos are prepared.
 */
#include "game/manager/OfferwallMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/platform/Platform.h"
#include "game/Game.h"
#include "game/Settings.h"
#include "game/extensions/ContactMgr.h"
#include "game/extensions/TnkANE.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InBattle.h"
#include "game/ui/PopMsg.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

constexpr const char* VIDEO_DELAY_FILE = "com.vux.zv.videoad";

constexpr Text WALL_TITLE{"무료 보석 얻기", "Get free crystals", "Get free crystals"};
constexpr Text CREDITED{"무료 보석 {}개를 획득하였습니다!", "Received {} free crystals!", "Received {} free crystals!"};

engine::Platform& platform() {
    return engine::Platform::getInstance();
}

/// Whether the search for a provider ends here. It does at the display-ad service, even if that has nothing.
bool offerVideo(AdProvider provider) {
    switch (provider) {
        case AdProvider::VideoService:
            // Not ready means false, which sends the search on to the next provider.
            if (!platform().videos->isReady()) return false;
            platform().videos->show();
            break;
        case AdProvider::Network:
            if (!TnkANE::getInstance().hasVideoAd()) return false;
            TnkANE::getInstance().TnkVideoAd(TnkANE::TNK_SHOW);
            break;
        case AdProvider::Display: AdMgr::getInstance().showRewardFullBanner();
    }
    return true;
}

}  // namespace

void OfferwallMgr::init() {
    // A fresh launch has no wall to come back from, so nothing is polled until one is opened.
    _chkUpRubyF = false;
    TnkANE::getInstance();  // The native side starts with its context.
    platform().analytics->startApplication();
    platform().analytics->startSession();
    platform().analyticsOfferwall->start();
    platform().offerwall->start();
}

void OfferwallMgr::igawStart() {
    // Coming back from a wall makes the app active again, which is when an armed poll goes out.
    chkUpRuby();
    platform().analytics->startSession();
}

void OfferwallMgr::igawEnd() {
    platform().analytics->endSession();
}

void OfferwallMgr::showTNK() {
    // Set before the list opens, so that the wall already knows whom to credit.
    TnkANE::getInstance().setCustno(SaveMgr::getInstance().custnoText());
    TnkANE::getInstance().showAdList(WALL_TITLE.str());
    _chkUpRubyF = true;
}

void OfferwallMgr::showAdpop() {
    platform().analyticsOfferwall->open(SaveMgr::getInstance().custnoText());
    _chkUpRubyF = true;
}

void OfferwallMgr::openNas(const std::string& custno) {
    platform().offerwall->open(custno);
    _chkUpRubyF = true;
}

void OfferwallMgr::chkUpRuby(bool force) {
    // The exchange stands first so that the flag is cleared even when the poll is forced. Two
    // returns after one visit to a wall therefore send a single request.
    if (std::exchange(_chkUpRubyF, false) || force) ConnectMgr::getInstance().getUpJewel();
}

void OfferwallMgr::makeJewel(int count) {
    // A poll that brings nothing stays silent.
    if (count > 0) showToast(CREDITED.format(count));
}

void OfferwallMgr::showToast(const std::string& text) {
    ContactMgr::getInstance().toastMsg(text);
}

void OfferwallMgr::prepareTNKVideoAd() {
    const AdMgr& ads = AdMgr::getInstance();
    const auto completed = [this](const auto&...) { _videoRewardConn = true; };
    const auto closed = [this](const auto&...) { onVideoClosed(); };
    _videoRewardConn = false;
    // Drops earlier connections, so that a repeated call doesn't make one close event run the
    // handler twice.
    _videoEvents.clear();
    // A provider with a share of 0 is neither started nor listened to; a NaN share fails this test
    // too.
    if (ads.tnk_video_score() > 0) {
        TnkANE& network = TnkANE::getInstance();
        network.TnkVideoAd(TnkANE::TNK_PREPARE);
        // Both providers feed the same flag and the same close handler, so the outcome doesn't
        // depend on who served the video.
        network.on(TNKANEEvent::TNK_VIDEO_COMPLETED).connect(_videoEvents, completed);
        network.on(TNKANEEvent::TNK_VIDEO_ONCLOSE).connect(_videoEvents, closed);
    }
    if (ads.unity_video_score() > 0) {
        engine::RewardedVideos& videos = *platform().videos;
        videos.start(Settings::getInstance().adUnits.unity_ads_id);
        videos.onCompleted.connect(_videoEvents, completed);
        videos.onClosed.connect(_videoEvents, closed);
    }
}

// Counts only the two video providers; the display-ad service can still step in when this is
// false.
bool OfferwallMgr::hasTnkVideoAd() const {
    return platform().videos->isReady() || TnkANE::getInstance().hasVideoAd();
}

bool OfferwallMgr::chkTnkVideoDelay() const {
    const auto record = engine::readRecord(Settings::getInstance().dataDir / VIDEO_DELAY_FILE);
    // Without a record nothing is held back. With a limit of 1000, a server time of 1000 still
    // waits and 1001 is free.
    return !record || intAt(*record, "limit") < BoardMgr::getInstance().getSvrTime();
}

void OfferwallMgr::showRewardVideoAd() {
    for (const AdProvider provider : AdMgr::getInstance().settings().videoOrder(randomUnit()))
        if (offerVideo(provider)) return;
}

void OfferwallMgr::onVideoClosed() {
    // Reading the flag also resets it, so one completed video can't pay for the next one that is
    // cut short. The completion has to arrive before the close.
    if (std::exchange(_videoRewardConn, false))
        grantVideoReward();
    else
        showMessage(Msg::CancelVideoItem);
}

void OfferwallMgr::grantVideoReward() {
    // The offer closes even when no game has been set; only the gift needs one.
    PopMsg::getInstance().destroy();
    if (_game) _game->getScreen<InBattle>().actItemShip();
}

}  // namespace game
