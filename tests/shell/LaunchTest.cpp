#include "engine/audio/Mixer.h"
#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "game/DeviceId.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/manager/SoundMgr.h"
#include "support/Player.h"
#include "support/TempDir.h"

namespace test {
namespace {

using namespace game;
using engine::Runtime;
using engine::Stage;

TEST(Launch, TheScreenSetsTheStageAndTheLocaleTheLanguage) {
    const struct {
        Size screen;
        const char* locale;
        double width, shift;
        Lang lang;
    } devices[] = {
        {{1920, 1080}, "ko-KR", 852, 26, Lang::Ko}, {{1280, 800}, "ja-JP", 800, 0, Lang::Ja},
        {{1281, 768}, "ja", 852, 26, Lang::En},     {{1280, 768}, "ko", 800, 0, Lang::Ko},
        {{480, 800}, "de-DE", 800, 0, Lang::En},
    };
    const TempDir folder;
    for (const auto& device : devices) {
        SCOPED_TRACE(device.locale);
        engine::destroySingletons();
        Settings::getInstance().dataDir = folder.path();
        Settings::getInstance().locale = device.locale;
        Stage::getInstance().setScreenSize(device.screen);
        Main main;
        EXPECT_EQ(Stage::getInstance().size(), (Size{device.width, 480}));
        EXPECT_EQ(std::tuple(Main::STAGE_CENTER_X, Main::WIDTH_FIX), std::tuple(device.width / 2, device.shift));
        EXPECT_EQ(Main::LANG, device.lang);
    }
}

TEST(Launch, TheDeviceIdIsKeptAndAnUnreadableOneReplaced) {
    const TempDir folder;
    const auto file = folder.path() / "com.vux.rauk.data1";
    engine::replaceFile(file, R"({"id": "known"})");
    std::string id = loadDeviceId(folder.path());
    EXPECT_EQ(id, "known");

    for (const char* damaged : {"", "\xFF{", "{}", R"({"id": ""})", R"({"id": 7})"}) {
        engine::replaceFile(file, damaged);
        const std::string old = std::exchange(id, loadDeviceId(folder.path()));
        EXPECT_NE(id, old) << damaged;
        EXPECT_EQ(id.size(), 32u) << damaged;
        EXPECT_EQ(loadDeviceId(folder.path()), id) << damaged;
    }
    EXPECT_EQ(loadDeviceId(file / "unwritable").size(), 32u);
}

TEST(Launch, TheLogoGivesWayToATitleThatNeedsNoAdvertisingId) {
    Player player = Player::atLaunch();
    Main::AD_ID.clear();
    EXPECT_TRUE(player.wait(1.35s).find("logo"));
    EXPECT_FALSE(player.wait(0.1s).find("logo"));
    EXPECT_TRUE(player.wait(0.7s).game().isBusy());
    EXPECT_FALSE(player.wait(0.5s).game().isBusy());
    EXPECT_TRUE(player.wait(2.5s).canTap("newBtn"));
}

TEST(Launch, TheBackKeyQuitsOnlyBeforeTheGameIsBuilt) {
    EXPECT_TRUE(Player::atLaunch().wait(1s).pressBack().hasQuit());
    EXPECT_FALSE(Player::atLaunch().wait(1.2s).pressBack().hasQuit());
}

TEST(Launch, MusicAndFramesRestWhileTheAppIsAway) {
    Player player = Player::withAccount();
    Runtime& runtime = Runtime::getInstance();
    int frames = 0;
    Scope scope;
    scope.everyFrame([&] { ++frames; });
    const auto expectAwake = [&](bool awake) {
        frames = 0;
        player.tick();
        EXPECT_EQ(frames > 0, awake);
        EXPECT_EQ(runtime.keepAwake, awake);
        EXPECT_EQ(engine::Mixer::getInstance().isAudible(BGM_INTRO), awake);
    };

    // The first time, the window is minimised while the logo still shows.
    for (int time = 0; time < 2; ++time) {
        runtime.setActive(false);
        player.wait(2s);
        expectAwake(false);
        runtime.setActive(true);
        expectAwake(true);
    }
    player.tap("moreBtn");
    expectAwake(false);
    player.wait(0.5s);
    expectAwake(true);
}

}  // namespace
}  // namespace test
