/*
 * Tests when ads appear, where they sit and what they hold up, by playing the game through a
 * simulated player with chosen ad settings. Some tests go deeper: they read settings from JSON,
 * answer for the native extensions or emit load failures themselves. The managers are singletons,
 * so the extension test installs its factories before it first uses them and destroys the
 * singletons afterwards.
 */
#include <nlohmann/json.hpp>

#include "AdsTest.h"
#include "engine/platform/Platform.h"
#include "game/extensions/ContactMgr.h"
#include "game/extensions/TnkANE.h"
#include "rules/TimeMachine.h"
#include "support/Battle.h"

namespace test {
namespace {

using namespace game;
using engine::Platform;

TEST(DisplayAds, TheDefaultServiceLeavesThePlayerInPeace) {
    Player player = Player::withAccount();
    player.tapTitle().waitForAnswer();
    EXPECT_TRUE(player.game().isChangingScreen()) << "the title waits for an ad";
    EXPECT_EQ(Main::adMaskY, 0) << "the lobby would be laid out above an empty strip";
    player.waitForScreen(Screen::Game).wait(2s);
    EXPECT_FALSE(player.find(BANNER));
    EXPECT_FALSE(player.find(CARD));

    player.tap("adsRauk");
    EXPECT_TRUE(player.find(CARD));
    EXPECT_FALSE(player.canTap("startBtn"));
    player.pressBack();
    EXPECT_FALSE(player.find(CARD));
    // The card took the press before; this one opens the exit dialog and the next closes it, so
    // that the battle can be entered.
    EXPECT_FALSE(player.pressBack().find(EXIT_BANNER));
    EXPECT_FALSE(player.pressBack().enterBattle().wait(5s).tap("pauseBtn").find(NATIVE_BANNER));
}

TEST(DisplayAds, AChangeWaitsBehindTheAdOfEitherProvider) {
    // Serves as switch and share at once: 0 gives the full-screen ads to the display service, 1 to
    // the network.
    for (const double network : {0, 1}) {
        Player player = Player::withAccount(withAds({.banner = true,
                                                     .bannerOnTop = network == 1,
                                                     .screenChangeChance = 1,
                                                     .fullScreenDisplayShare = 1 - network,
                                                     .fullScreenNetworkShare = network}));
        player.tapTitle().waitForAnswer().wait(3s);
        EXPECT_EQ(player.game().getNowScreen(), Screen::Intro);
        EXPECT_EQ(AdMgr::getInstance().havePreload(), network == 1);
        EXPECT_FALSE(player.find(BANNER));

        player.tap(CLOSE).waitForScreen(Screen::Game, 5s);
        ASSERT_TRUE(player.find(BANNER));
        EXPECT_EQ(player.find(BANNER)->y() == 0, network == 1);
        EXPECT_EQ(Main::adMaskY, 44);
        EXPECT_TRUE(AdMgr::getInstance().havePreload());
        EXPECT_EQ(TnkANE::getInstance().hasFullAd(), network == 1);
    }
}

TEST(DisplayAds, AnAdThatNeverClosesHoldsTheChangeForAMinute) {
    Player player = Player::withAccount(withAds({.screenChangeChance = 1}));
    // 59 seconds is just short of the limit, and the wait of up to 5 more carries it past the
    // minute.
    player.tapTitle().waitForAnswer().wait(59s);
    EXPECT_EQ(player.game().getNowScreen(), Screen::Intro);
    player.waitForScreen(Screen::Game, 5s);
}

TEST(DisplayAds, TheThreeBannersTakeTurnsInBattle) {
    using Shown = std::array<bool, 3>;
    Player player = inFight(withAds({.banner = true}));
    const auto shown = [&] {
        return Shown{!!player.find(BANNER), !!player.find(NATIVE_BANNER), !!player.find(EXIT_BANNER)};
    };
    EXPECT_EQ(shown(), (Shown{true, false, false}));
    player.tap("pauseBtn");
    ASSERT_EQ(shown(), (Shown{false, true, false}));
    EXPECT_EQ(player.find(NATIVE_BANNER)->bounds(), (Rect{166, 234, 304, 100}));
    player.pressBack();
    EXPECT_EQ(shown(), (Shown{false, false, true}));
    player.pressBack();
    EXPECT_EQ(shown(), (Shown{true, false, false}));

    // Switched on by hand here, the pause banner has to go when the battle is left.
    AdMgr::getInstance().showNative();
    player.tap("returnBtn").waitForScreen(Screen::Game);
    EXPECT_EQ(shown(), (Shown{true, false, false}));
}

TEST(DisplayAds, ThePanelsBannerCoversNoOtherButtons) {
    auto setup = withAds({.banner = true});
    // High enough for the panel after a lost stage to offer the time machine, whose button is
    // tapped below.
    setup.stage = rules::TIME_MACHINE_MIN_STAGE;
    Player player = inFight(setup);
    // The stage is lost while the quest list is still open, so the panel's banner must wait until
    // the list is closed.
    loseStage(player.tap("questBtn")).wait(2s);
    EXPECT_FALSE(player.find(NATIVE_BANNER)) << "over the quest list";
    EXPECT_TRUE(player.tap("closeBtnTxt").find(NATIVE_BANNER));
    EXPECT_FALSE(player.tap("timeMaBtn").find(NATIVE_BANNER)) << "over a message";
    EXPECT_TRUE(player.tap("cancelBtn").find(NATIVE_BANNER));

    waitForStatus(player.tap("restartBtn"), PlayStatus::PLAY_BATTLE);
    // The exit dialog is already open when the stage ends, so neither the panel's banner nor, 6
    // seconds later, the plain one may show over it.
    loseStage(player.pressBack()).wait(2s);
    EXPECT_FALSE(player.find(NATIVE_BANNER)) << "over the exit dialog";
    EXPECT_FALSE(player.wait(6s).find(BANNER)) << "over the exit dialog";
}

TEST(AdSettings, SharesAreNormalisedAndMissingOnesPrepareNothing) {
    const auto read = [](const char* result, Lang lang) {
        return AdSettings::read(nlohmann::json::parse(result), lang);
    };
    // Holds the display service's share of full-screen ads, then the shares of the network and the
    // video service in videos. The first row gives 1 / (1 + 3) = 0.25, and the video scores 2, 1
    // and 1 give 1 / 4 twice. The text "1" counts as a number, an empty text or null as 0.
    const struct {
        const char* result;
        Lang lang;
        std::array<double, 3> displayFullNetworkVideoServiceVideo;
    } cases[] = {
        {R"({"admob_full_score":"1","tnk_full_score":3,"video_admob":2,"video_tnk":1,"video_value_unityads":1})",
         Lang::Ko,
         {0.25, 0.25, 0.25}},
        {R"({"admob_full_score":0,"tnk_full_score":1,"video_admob":3,"video_tnk":9,"video_value_unityads":1})",
         Lang::Ja,
         {0, 0, 0.25}},
        {R"({"admob_full_score":0,"tnk_full_score":"","video_admob":0,"video_tnk":0,"video_value_unityads":null})",
         Lang::Ko,
         {1, 1, 0}},
        {R"({"admob_full_score":0,"tnk_full_score":0,"video_admob":0,"video_value_unityads":0})", Lang::En, {1, 0, 1}},
    };
    // In the Japanese row the network's video score of 9 is dropped, which leaves 1 / (3 + 1) for
    // the service. With nothing but zeros, full-screen ads go to the display service, and videos
    // to the network in the Korean row but to the video service in the English one.
    for (const auto& [result, lang, expected] : cases) {
        const AdSettings settings = read(result, lang);
        EXPECT_EQ((std::array{settings.displayFullShare, settings.networkVideoShare, settings.serviceVideoShare}),
                  expected)
            << result;
    }

    const AdSettings mixed = read(cases[0].result, Lang::Ko);
    // The draw runs through the shares in turn: service below 0.25, network below 0.5, display
    // from there up.
    EXPECT_EQ(mixed.videoOrder(0.24)[0], AdProvider::VideoService);
    EXPECT_EQ(mixed.videoOrder(0.25)[0], AdProvider::Network);
    EXPECT_EQ(mixed.videoOrder(0.5)[0], AdProvider::Display);

    const AdSettings partial = read(R"({"tnk_full_score":1,"video_tnk":1})", Lang::Ko);
    // The check asks for "not above 0" instead of "equal to 0", so a share that is not a number
    // passes as well.
    for (const double share :
         {partial.fullBannerProb, partial.networkFullShare, partial.networkVideoShare, partial.serviceVideoShare})
        EXPECT_FALSE(share > 0);
}

/// A native side that gives one answer to every call.
struct Parrot : engine::ExtensionContext {
    Answer call(std::string_view, const Arguments& arguments) override {
        heard.insert(heard.end(), arguments.begin(), arguments.end());
        return answer;
    }

    Answer answer;
    Arguments heard;
};

// A lambda that captured the unique_ptr itself could not be copied, so a shared_ptr holds it. The
// first call of the factory hands the parrot over and later calls give an empty pointer; the
// returned reference lasts as long as the new owner keeps the object.
Parrot& installParrot(const char* id) {
    auto parrot = std::make_shared<std::unique_ptr<Parrot>>(std::make_unique<Parrot>());
    Platform::getInstance().extensions[id] = [parrot] { return std::move(*parrot); };
    return **parrot;
}

TEST(Extensions, OnlyWellFormedAnswersAndKnownCodesCount) {
    Parrot& network = installParrot("com.vux.TnkANE");
    Parrot& device = installParrot("com.vux.ContactMgr");
    // None of these is a proper yes or whole number: nothing, text, a fraction, a number too large
    // for an int, and digits as text.
    for (const Parrot::Answer& answer : std::vector<Parrot::Answer>{{}, "TRUE", 1.5, 1e30, "411"}) {
        network.answer = device.answer = answer;
        EXPECT_FALSE(TnkANE::getInstance().hasVideoAd());
        EXPECT_EQ(ContactMgr::getInstance().getDp(), 0);
    }

    Scope scope;
    std::vector<Parrot::Level> levels;
    TnkANE::getInstance().on(TNKANEEvent::TNK_FULL_ONCLOSE).connect(scope, [&](const auto& event) {
        levels.push_back(event.data);
    });
    // Only the first code reaches this listener, since upper and lower case matter. A missing
    // level, sent below, arrives as nullopt.
    for (const char* code : {"tnkOnClose", "TNKONCLOSE", "tnkVideoOnClose"}) network.onStatus.emit(code, "status");
    network.onStatus.emit("tnkOnClose", std::nullopt);
    EXPECT_THAT(levels, testing::ElementsAre("status", std::nullopt));
    EXPECT_THAT([] { TnkANE second; },
                testing::ThrowsMessage<std::logic_error>(testing::StartsWith("This is a singleton")));
    // Makes the next getInstance build anew, so that it runs the throwing factory set below.
    engine::destroySingletons();

    Platform::getInstance().extensions["com.vux.TnkANE"] = []() -> std::unique_ptr<Parrot> {
        throw std::runtime_error("no native side");
    };
    EXPECT_EQ(TnkANE::getInstance().setCustno("1"), std::nullopt);
    EXPECT_EQ(ContactMgr::getInstance().getWDp(), 0);
    engine::destroySingletons();
}

TEST(DisplayAds, AFailedLoadIsTriedAgainAfterThreeSeconds) {
    Player player = Player::withAccount(withAds({.fullScreenNetworkShare = 1}));
    player.waitForTitle();
    engine::DisplayAds& ads = *Platform::getInstance().displayAds;
    Scope scope;
    int loads = 0;
    ads.onInterstitialReceived.connect(scope, [&] { ++loads; });
    // Both failures are emitted by hand, one for each provider, and each must lead to a fresh load
    // after 3 seconds: not yet at 2.9, done at 3.1.
    ads.onInterstitialFailed.emit();
    TnkANE& network = TnkANE::getInstance();
    network.TnkIncentiveAd(TnkANE::TNK_SHOW);
    network.on(TNKANEEvent::TNK_FAIL_CANCELED).emit({TNKANEEvent::TNK_FAIL_CANCELED, {}});

    player.wait(2.9s);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(network.hasFullAd());
    player.wait(0.2s);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(network.hasFullAd());
}

}  // namespace
}  // namespace test
