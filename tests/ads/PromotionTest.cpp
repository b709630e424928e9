/*
 * Tests the game's own promotion: the title's banner and alert, the list of other games, and the
 * exit dialog with its icons. Pictures come from a folder or over the web, may be cached on disk,
 * and are shown only if they can be read; taps open links and can log a click on the version host.
 * WebLog answers for that host and has to exist before the requests it should catch.
 */
#include <cstring>
#include <mutex>

#include <nlohmann/json.hpp>

#include "AdsTest.h"
#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "game/gameManager/BoardMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/promo/PopExit.h"
#include "game/ui/promo/PopList.h"
#include "support/StubPeer.h"
#include "support/TempDir.h"

namespace test {
namespace {

using namespace game;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
namespace fs = std::filesystem;

std::string png(int width = 100, int height = 100) {
    engine::Picture picture = engine::Picture::blank(width, height);
    std::ranges::fill(picture.rgba, 200);
    return engine::encodePng(picture);
}

/// Takes the version host's place and notes what is asked of it. Names with "good" are pictures, all else is damaged.
class WebLog {
public:
    /// The requests since the last call.
    std::vector<std::string> take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_targets, {});
    }

private:
    // Runs on a thread of the server, hence the lock shared with take. A damaged picture is the
    // first 40 bytes of a good one: a proper PNG start with the rest cut off.
    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        _targets.push_back(request.target);
        response.body = request.path.find("good") != std::string::npos ? png() : png().substr(0, 40);
    }

    std::mutex _mutex;
    std::vector<std::string> _targets;
    // Has to stay last: it is built after the lock and the list that its handler uses, and
    // destroyed before them.
    StubPeer _peer{[this](const auto& request, auto& response) { answer(request, response); }, &Settings::versionHost};
};

// The code goes into the pattern as it is, so callers pass it percent-encoded: M&1 as M%261. The
// random number is matched by its form alone.
auto clickLog(const std::string& code, const std::string& type, const std::string& tail = "") {
    return MatchesRegex(R"(/minigame/house_icon_log\.php\?gid=)" + code + "&c_type=" + type + R"(&ran=0\.[0-9]+)" +
                        tail);
}

fs::path cacheOf(const Player& player) {
    return player.dataDir() / "cache/.rizodudud_cache";
}

TEST(HouseAds, TheBannerIsCachedAndItsClicksAreLogged) {
    const TempDir pictures;
    engine::replaceFile(pictures.path() / "eggs.png", png(600, 300));
    // Despite its weight of 1000, the first entry, which is given neither link nor picture, must
    // lose to Eggs.
    Player player =
        Player::withAccount({.config = {.ads = {.houseAdSeconds = 20, .houseAlertChance = 1},
                                        .houseAds = {{.code = "M7152", .titleEnglish = "Ourselves", .weight = 1000},
                                                     {"M&1", "market://details?id=eggs", "알", "Eggs", "eggs.png"}},
                                        .pictureFolder = pictures.path()}});
    EXPECT_TRUE(player.waitForTitle().sees("Eggs"));
    {
        WebLog web;
        // The second button follows the alert's link. The first, tapped after the relaunch, opens
        // nothing, which is why the count of links stays at 2.
        player.tap(*player.findAll("alertBtn").at(1)).wait(1s);
        EXPECT_THAT(web.take(), ElementsAre(clickLog("M%261", "alert")));
        player.tap("houseAd").wait(1s);
        EXPECT_THAT(web.take(), ElementsAre(clickLog("M%261", "banner", "&platform=android")));
        EXPECT_THAT(player.openedLinks(), ElementsAre("market://details?id=eggs", "market://details?id=eggs"));
    }
    EXPECT_FALSE(player.wait(20s).find("houseAd"));

    // With the source gone, the banner after the relaunch can come only from the cache.
    fs::remove(pictures.path() / "eggs.png");
    EXPECT_TRUE(fs::exists(cacheOf(player) / "com.vux.housead/.img/eggs.png"));
    player.relaunch().waitForTitle().tap(*player.findAll("alertBtn").at(0));
    EXPECT_EQ(player.openedLinks().size(), 2u);
    EXPECT_TRUE(player.canTap("houseAd"));
    EXPECT_FALSE(player.tapTitle().waitForAnswer().find("houseAd"));
}

TEST(HouseAds, OddNamesAndDamagedPicturesShowNothing) {
    Player player = Player::withAccount();
    player.waitForTitle();
    WebLog web;
    const auto shows = [&](const std::string& picture) {
        // Hiding first keeps a banner from an earlier name out of the answer.
        HouseAdMgr::getInstance().hide();
        HouseAdMgr::getInstance().init(json::array({{{"img", picture}, {"url", "https://example.com/"}, {"score", 0}}}),
                                       Settings::getInstance().versionHost + "/");
        return player.waitForAnswer().find("houseAd") != nullptr;
    };
    // Names with path parts in them, and the empty name, are refused before a request is made, as
    // the empty log shows.
    for (const char* name : {"../good.png", "/tmp/good.png", "a\\good.png", "..", ""})
        EXPECT_FALSE(shows(name)) << name;
    EXPECT_THAT(web.take(), IsEmpty());
    // A picture that cannot be read is requested but leaves no cache folder behind.
    EXPECT_FALSE(shows("damaged.png"));
    EXPECT_FALSE(fs::exists(cacheOf(player)));

    EXPECT_TRUE(shows("good?.png"));
    player.tap("houseAd").wait(1s);
    EXPECT_THAT(player.openedLinks(), ElementsAre("https://example.com/?LANG=en"));
    // The question mark is sent as %3F, or the server would take the rest for a query. The tap
    // adds no log request; its row has no code.
    EXPECT_THAT(web.take(), ElementsAre("/damaged.png", "/good%3F.png"));
    // The cached copy is spoilt in place, and the next try must not show it.
    engine::replaceFile(cacheOf(player) / "com.vux.housead/.img/good?.png", "damaged");
    EXPECT_FALSE(shows("good?.png"));
}

TEST(OtherGames, TheListOpensAfterTheCheckInUntilItIsStoppedForTheDay) {
    const TempDir pictures;
    engine::replaceFile(pictures.path() / "ja.png", png(364, 182));
    Player player = Player::inLobby({.lang = Lang::Ja,
                                     .config = {.otherGames = {{"a&b", "", "ko.png", "en.png", "ja.png"},
                                                               {std::string(Main::APP_ID), "", "", "ja.png"},
                                                               {"without.banner"},
                                                               {"last", "", "", "ja.png"}},
                                                .pictureFolder = pictures.path()}});
    // Four entries give two: the game's own and the one without a banner are left out.
    EXPECT_EQ(player.findAll("otherGame").size(), 2u);
    EXPECT_EQ(player.findAll("bannerNewMark").size(), 1u);
    // FF D8 opens a JPEG file, so the cache holds a re-encoded picture although its name ends in
    // png.
    EXPECT_THAT(engine::readFile(cacheOf(player) / "com.vux.rauk/.img/com.vux.newgame.ja.png").value_or(""),
                testing::StartsWith("\xFF\xD8"));
    // Moving by 5 is already a drag; the 4 further down still counts as a tap.
    player.drag({400, 200}, {400, 205}).wait(1s);
    // The finger goes 60 up and returns to its start, so the way it took must count, not just the
    // distance between its ends.
    for (const auto& [phase, y] : {std::pair{TouchPhase::Began, 200.0},
                                   {TouchPhase::Moved, 140},
                                   {TouchPhase::Moved, 200},
                                   {TouchPhase::Ended, 200}})
        engine::Stage::getInstance().touch(0, phase, {400, y});
    player.wait(1s).drag({320, 300}, {320, 385}).wait(1s).drag({500, 300}, {500, 385}).wait(1s);
    EXPECT_TRUE(player.find("listTxt")) << "a drag that ended over a button pressed it";
    EXPECT_THAT(player.openedLinks(), IsEmpty());
    player.drag({400, 200}, {400, 204}).wait(1s);
    EXPECT_THAT(player.openedLinks(), ElementsAre("market://details?id=a%26b"));

    fs::remove(pictures.path() / "ja.png");
    EXPECT_FALSE(player.tap("stopShowBtnTxt").find("listTxt"));
    EXPECT_FALSE(player.restartGame().find("listTxt"));
    player.tap("setupBtn").tap("listBtnTxt").waitForAnswer();
    EXPECT_EQ(player.findAll("otherGame").size(), 2u);
    EXPECT_FALSE(player.tap("closeBtnTxt").find("listTxt"));
    EXPECT_TRUE(player.skipDays(1).restartGame().find("listTxt"));

    // A download that outlasts the list.
    WebLog web;
    PopList& list = player.game().getCustomPopup<PopList>();
    BoardMgr::getInstance().setNewList(json::array({{{"imgYN", "Y"}, {"img_j", "good.png"}}}));
    list.init();
    // Hidden before the download is done, the list must drop the picture: neither show nor cache
    // it.
    list.hide();
    EXPECT_FALSE(player.wait(1s).find("otherGame"));
    EXPECT_FALSE(fs::exists(cacheOf(player) / "com.vux.rauk/.img/com.vux.newgame.good.png"));
}

TEST(OtherGames, WithoutAnyTheSettingsStayInUse) {
    Player player = Player::inLobby();
    EXPECT_FALSE(player.tap("setupBtn").tap("listBtnTxt").waitForAnswer().find("listTxt"));
    EXPECT_TRUE(player.canTap("setupOkBtn"));
}

TEST(ExitDialog, TheBackKeyOpensAndClosesItOnEveryScreen) {
    Player player = Player::withAccount();
    const auto check = [&] {
        EXPECT_TRUE(player.pressBack().canTap("exitOk"));
        EXPECT_FALSE(player.game().touchable());
        EXPECT_FALSE(player.pressBack().find("exitBg"));
        // The press above closed the dialog, so this one opens it again to try the cancel button.
        EXPECT_FALSE(player.pressBack().tap("exitCancel").find("exitBg"));
        EXPECT_TRUE(player.game().touchable());
    };
    const auto go = [&](NavigationEvent::Id change) {
        player.game().dispatch(NavigationEvent(change));
        player.waitForScreen(change.target).wait(2s);
        check();
    };
    player.waitForTitle();
    check();
    player.enterLobby();
    // Each change leaves from the screen that the one before it reached, so the order matters.
    go(NavigationEvent::gameToSelect);
    go(NavigationEvent::selectToGame);
    go(NavigationEvent::gameToBattle);
    EXPECT_FALSE(player.hasQuit());
    EXPECT_TRUE(player.pressBack().tap("exitOk").hasQuit());
}

TEST(ExitDialog, ItCoversTheMovieWhichPlaysOnBehindIt) {
    Player player = Player::atLaunch();
    player.tap("newBtn").wait(0.4s).tap("inputBtn").type("Newcomer").tap("okBtn");
    player.waitUntil("the movie's skip button", [&] { return player.canTap("skipBtn"); });
    EXPECT_FALSE(player.pressBack().canTap("skipBtn"));
    EXPECT_TRUE(player.tap("exitCancel").canTap("skipBtn"));

    // The dialog stays open while the movie runs out and the battle arrives, and must go on
    // blocking touches there until it is cancelled.
    player.pressBack().waitForScreen(Screen::Battle, 120s);
    EXPECT_FALSE(player.game().touchable());
    EXPECT_TRUE(player.tap("exitCancel").game().touchable());
}

TEST(ExitDialog, ItsButtonsFitAWindowOfAnyShape) {
    for (const Size screen : {Size{800, 480}, Size{1024, 768}, Size{700, 720}}) {
        Player player = Player::withAccount({.screen = screen});
        player.wait(2s).pressBack();
        const Rect stage{0, 0, Main::STAGE_WIDTH, Main::STAGE_HEIGHT};
        for (const char* name : {"exitOk", "exitCancel"})
            EXPECT_TRUE(stage.contains(player.find(name)->boundsIn(nullptr))) << name << " at " << screen.width;
    }
}

TEST(ExitDialog, ItShowsFourOfTheFirstEightIcons) {
    Player player = Player::withAccount();
    player.waitForTitle();
    WebLog web;
    // Appended to the host, this would turn it into a user name.
    const std::string elsewhere = "@" + Settings::getInstance().versionHost.substr(std::strlen("http://")) + "/good";
    json rows = json::array({{{"thumbnail", "/damaged.png"}}, {{"thumbnail", elsewhere}}});
    for (int i = 0; i < 8; ++i)
        rows.push_back({{"thumbnail", "/good.png"}, {"code", "M 2"}, {"url", "https://example.com/"}});
    PopExit::getInstance().loadIcon(rows);
    player.wait(25s);
    const std::vector<std::string> asked = web.take();
    // The first eight rows are one damaged picture, one odd address and six good pictures. The
    // good ones are fetched once each, the damaged one is tried six times within the 25 seconds,
    // and the odd address is not asked for: 6 + 6 = 12.
    EXPECT_EQ(std::ranges::count(asked, "/good.png"), 6);
    EXPECT_EQ(std::ranges::count(asked, "/damaged.png"), 6);
    EXPECT_EQ(asked.size(), 12u);

    EXPECT_EQ(player.pressBack().findAll("exitIcon").size(), 4u);
    player.tap("exitIcon").wait(1s);
    EXPECT_THAT(web.take(), ElementsAre(clickLog("M%202", "icon")));
    EXPECT_THAT(player.openedLinks(), ElementsAre("https://example.com/"));
    EXPECT_TRUE(player.canTap("exitCancel"));
}

}  // namespace
}  // namespace test
