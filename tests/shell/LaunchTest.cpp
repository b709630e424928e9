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

/// A computer whose id file holds what a test chooses.
struct Machine {
    explicit Machine(std::string_view id) { engine::replaceFile(idFile, id); }
    DeviceOwner owner(std::uint32_t user = 1000) const { return {.machineIdFiles = {idFile}, .user = user}; }

    TempDir folder;
    std::filesystem::path idFile = folder.path() / "machine-id";
};

constexpr std::string_view MACHINE_ID = "3f2a9c41d07e4b58a6c1e2f09b7d5a34\n";

TEST(Launch, TheDeviceIdIsKeptAndADamagedOneWrittenAgainTheSame) {
    const Machine machine(MACHINE_ID);
    const TempDir folder;
    const auto file = folder.path() / "com.vux.rauk.data1";
    // One that the game wrote, though not from this machine's id: a random one, say.
    engine::replaceFile(file, R"({"id": "0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(loadDeviceId(folder.path(), machine.owner()), "0123456789abcdef0123456789abcdef");

    // Keyed with the machine's id, over the game's key and the user's number; worked out apart from the game.
    const std::string id = "76560486b6fa5fd2b6d1db0324a5b99d";
    for (const char* damaged : {"", "\xFF{", "{}", R"({"id": ""})", R"({"id": 7})"}) {
        engine::replaceFile(file, damaged);
        EXPECT_EQ(loadDeviceId(folder.path(), machine.owner()), id) << damaged;
        EXPECT_EQ(readStoredId(file, "id"), id) << damaged;
    }
    EXPECT_EQ(loadDeviceId(TempDir().path(), machine.owner()), id);
    EXPECT_EQ(loadDeviceId(file / "unwritable", machine.owner()), id);
}

TEST(Launch, EachUserOfEachMachineHasADeviceIdThatShowsNeitherTheMachineNorTheUser) {
    const Machine machine(MACHINE_ID), other("0123456789ABCDEF0123456789abcdef");
    const auto idOf = [](const DeviceOwner& owner) { return loadDeviceId(TempDir().path(), owner); };
    const std::string id = idOf(machine.owner());
    EXPECT_NE(idOf(machine.owner(1001)), id);
    EXPECT_NE(idOf(machine.owner(0)), id);
    EXPECT_NE(idOf(other.owner()), id);
    EXPECT_NE(id, MACHINE_ID.substr(0, 32));

    // The first file that holds a well-formed id is the machine's.
    const DeviceOwner later{.machineIdFiles = {machine.folder.path() / "missing", other.idFile, machine.idFile}};
    EXPECT_EQ(idOf(later), idOf({.machineIdFiles = {other.idFile}, .user = later.user}));
}

TEST(Launch, AMachineWithoutAnIdGivesARandomDeviceIdThatIsKept) {
    for (const char* id : {"", "uninitialized\n", "00000000000000000000000000000000\n",
                           "3f2a9c41d07e4b58a6c1e2f09b7d5a3\n", "3f2a9c41d07e4b58a6c1e2f09b7d5a34f\n",
                           "3f2a9c41d07e4b58a6c1e2f09b7d5a3g\n", "-f2a9c41d07e4b58a6c1e2f09b7d5a34\n"}) {
        SCOPED_TRACE(id);
        const Machine machine(id);
        const TempDir folder, another;
        const std::string first = loadDeviceId(folder.path(), machine.owner());
        EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
        EXPECT_EQ(loadDeviceId(folder.path(), machine.owner()), first);
        EXPECT_NE(loadDeviceId(another.path(), machine.owner()), first);
    }
    const DeviceOwner none{.machineIdFiles = {}};
    EXPECT_NE(loadDeviceId(TempDir().path(), none), loadDeviceId(TempDir().path(), none));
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
