/*
 * Plays ads through in a simulated game and checks what the player gets for them. The video tests
 * go through agreeToVideo, which taps ships until a video is offered, and then read the outcome
 * from gotGift and the message on show. The offerwall tests change the account on the service's
 * side and check when the client's crystals follow.
 */
#include <nlohmann/json.hpp>

#include "AdsTest.h"
#include "engine/core/Files.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/BuffMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "support/Battle.h"
#include "support/Cards.h"
#include "support/GameState.h"

namespace test {
namespace {

using namespace game;

/// Taps supply ships until one asks for a video, and agrees.
Player& agreeToVideo(Player& player) {
    while (message() != Msg::ReadyVideoItem) tapNewShip(player);
    return player.tap("okBtn");
}

/// The gifts that need a video are crystals and buffs.
bool gotGift() {
    // Reads totals, not changes, so it can tell something only while the player still has no
    // crystals and no buff. Once a gift has arrived it stays true, and a later viewing has to be
    // judged by the message instead.
    return data().getJewel() > 0 || !BuffMgr::getInstance().activeBuff().empty();
}

TEST(RewardedVideo, OnlyOneWatchedToItsEndEarnsTheGift) {
    for (test::Setup setup : {test::Setup{}, withAds({.videoNetworkShare = 1, .videoServiceShare = 0}, Lang::Ko)}) {
        setup.account = makeVeteran;
        Player player = inFight(setup);
        player.waitUntil(
            "the supply ship", [&] { return player.find("airplane"); }, 6s);

        // Half a second short of the 5s that suffice below, so closing here must cancel the gift.
        agreeToVideo(player).wait(4.5s).tap(CLOSE);
        EXPECT_EQ(message(), Msg::CancelVideoItem);
        player.tap("okBtn");
        EXPECT_FALSE(gotGift());

        agreeToVideo(player).wait(5s);
        EXPECT_TRUE(player.find(VIDEO));
        player.tap(CLOSE);
        EXPECT_TRUE(gotGift());
        EXPECT_EQ(message(), std::nullopt);
        EXPECT_TRUE(battleOf(player).state.inPlay());

        // Closed at once, this second video must count as cancelled, which fails if the finished
        // viewing before it is still remembered.
        agreeToVideo(player).tap(CLOSE);
        EXPECT_EQ(message(), Msg::CancelVideoItem) << "one viewing counted twice";
    }
}

TEST(RewardedVideo, AFullScreenAdMayStandInForIt) {
    Player player = inFight(withAds({.videoDisplayShare = 1, .videoServiceShare = 0}));
    EXPECT_FALSE(OfferwallMgr::getInstance().hasTnkVideoAd());
    EXPECT_TRUE(agreeToVideo(player).find(CARD));
    player.tap(CLOSE);
    EXPECT_TRUE(gotGift());
    EXPECT_TRUE(battleOf(player).state.inPlay());

    // A limit one second in the past lets the next video through, one 60 seconds ahead holds it
    // back.
    for (const int ahead : {-1, 60}) {
        engine::writeRecord(player.dataDir() / "com.vux.zv.videoad",
                            {{"limit", BoardMgr::getInstance().getSvrTime() + ahead}});
        EXPECT_EQ(OfferwallMgr::getInstance().chkTnkVideoDelay(), ahead < 0);
    }
}

TEST(Offerwalls, ComingBackFromOneCollectsItsCrystalsOnce) {
    Player player = Player::inLobby();
    const auto credit = [&](int count) {
        player.service().editAccount(player.custno(),
                                     [count](service::Account& account) { account.waitingJewels = count; });
    };
    openTab(player, ShopTab::SELECT_FREE);
    // The wall's index is also the number of crystals credited, so wall 0 covers the return with
    // nothing to collect and the total comes to 0 + 1 + 2 = 3.
    for (const int wall : {0, 1, 2}) {
        tapCard(player, wall);
        EXPECT_TRUE(player.sees("There are no offers"));
        EXPECT_EQ(player.sees("Get free crystals"), wall == 0);
        credit(wall);
        player.tap(CLOSE).waitForAnswer();
        EXPECT_EQ(player.sees(fmt::format("Received {} free crystals!", wall)), wall > 0);
    }
    EXPECT_EQ(data().getJewel(), 3);

    // These five are credited with no wall open, and igawStart alone must not collect them, so the
    // balance stays at 3.
    credit(5);
    OfferwallMgr::getInstance().igawStart();
    player.waitForAnswer().wait(3s);
    EXPECT_EQ(data().getJewel(), 3);
    EXPECT_FALSE(player.sees("Received"));
}

TEST(Offerwalls, ThePollCanRemoveTheAds) {
    Player player = Player::inLobby(withAds({.removed = true, .banner = true}));
    AdMgr::getInstance().visibleAd(true);
    AdMgr::getInstance().showTriggerAds();
    EXPECT_FALSE(player.find(BANNER));
    EXPECT_FALSE(player.find(CARD));
    EXPECT_EQ(Main::adMaskY, 0);
    EXPECT_TRUE(OfferwallMgr::getInstance().hasTnkVideoAd());
}

}  // namespace
}  // namespace test
