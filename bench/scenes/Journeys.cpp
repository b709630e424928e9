/*
 * Walks the whole game by tapping its buttons, once hurried to measure memory and once in real
 * time to measure delays. Both walks start from an account on the last stage of a world, so that a
 * few kills bring on the next one. Each figure takes the viewer's record, so it covers what
 * happened since the record was last taken; the order of taps, waits and reports therefore decides
 * what each figure means.
 */
#include "Figures.h"
#include "Gauges.h"
#include "Scenes.h"
#include "Viewer.h"
#include "engine/audio/Mixer.h"
#include "game/gameManager/DataMgr.h"
#include "support/Battle.h"

namespace bench {
namespace {

using game::Screen;
using game::operator""s;

constexpr int ROUND_TRIPS = 20;
// Counted from zero, so one stage further is the first of another world.
constexpr int LAST_STAGE_OF_A_WORLD = 3 * rules::STAGES_PER_WORLD - 1;

/// The taps that open every screen and panel of the lobby, and come back to its menus.
constexpr std::string_view LOBBY_TOUR[] = {"eqpBtn",   "mainBtn",  "upgradeBtn",  "mainBtn", "shopBtn",
                                           "mainBtn",  "questBtn", "closeBtnTxt", "boxBtn",  "closeBtnTxt",
                                           "levelBtn", "setupBtn", "helpBtnTxt",  "mainBtn"};
/// A scene's replay puts a world and the speakers on top of all that the lobby has loaded.
constexpr std::string_view STORY_REPLAY[] = {"setupBtn", "storyBtnTxt", "replayBtn1",
                                             "skipBtn",  "closeBtnTxt", "mainBtn"};

Viewer& tapThrough(Viewer& viewer, std::span<const std::string_view> buttons) {
    // The pause leaves time for a screen to open before a button on it is tapped.
    for (const std::string_view button : buttons) viewer.tap(button).wait(0.7s);
    return viewer;
}

Viewer& enterNextWorld(Viewer& viewer) {
    test::Player& player = viewer.player();
    // The condition does the work as well as the test: each time it is checked, it slays whatever
    // is on the field, until the stage number has passed the end of the world.
    viewer.waitUntil("the next world", [&] {
        for (game::MonAni* monster : test::battleOf(player).field.active()) test::slay(player, *monster);
        return game::DataMgr::getInstance().myNowStage0 > LAST_STAGE_OF_A_WORLD;
    });
    return viewer.wait(4s);
}

test::Player launchedWithSound() {
    test::Player player = test::Player::withAccount(champion(LAST_STAGE_OF_A_WORLD));
    engine::Mixer::getInstance().openDevice();
    return player;
}

}  // namespace

void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        // Made anew for each iteration, while the memory figures below belong to the whole
        // process.
        Viewer viewer(launchedWithSound(), Viewer::Pace::Hurried);
        const auto reportTextures = [&](const char* scene) {
            report(scene, target::TEXTURES, static_cast<double>(viewer.takeRecord().textureBytes) / MB);
        };
        viewer.waitForScreen(Screen::Intro).settle();
        reportTextures("title");
        tapThrough(viewer.enterLobby().settle(), LOBBY_TOUR);
        reportTextures("whole lobby");
        tapThrough(viewer, STORY_REPLAY);
        reportTextures("story replay");

        double afterSecond = 0;
        for (int trip = 1; trip <= ROUND_TRIPS; ++trip) {
            viewer.tap("startBtn").waitForScreen(Screen::Battle);
            // Only the first trip crosses into another world, so what that loads is already in
            // memory when the baseline is read after the second.
            if (trip == 1) enterNextWorld(viewer.settle());
            viewer.leaveBattle();
            // Settled before both readings, so that the growth compares the game in the same
            // state.
            if (trip == 2 || trip == ROUND_TRIPS) viewer.settle();
            if (trip == 2) afterSecond = memoryNow();
        }
        reportTextures("round trips");
        // With 200 MB after trip 2 and 203 MB after trip 20, this gives 1.5, within the limit of
        // 2.
        report("round trips", target::GROWTH, 100 * (memoryNow() / afterSecond - 1));
        report("all of these", target::MEMORY, memoryPeak());
    }
}

void journey(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Viewer viewer(launchedWithSound(), Viewer::Pace::Real);
        const auto reportChange = [](const char* scene, Viewer& changed) {
            // A change that took no longer than its own delays counts as zero rather than as a
            // negative time.
            report(scene, target::SCREEN_CHANGE, std::max(changed.takeRecord().lateness, 0.0));
        };
        const auto reportPlay = [](const char* scene, Viewer& played) {
            report(scene, target::LONGEST_TICK, played.takeRecord().longestTick * MS_PER_SECOND);
        };
        // The argument is evaluated first, so the whole change has been played before its record
        // is taken.
        reportChange("logo to title", viewer.waitForScreen(Screen::Intro));
        reportPlay("title", viewer.wait(4s));
        reportChange("title to lobby", viewer.enterLobby());
        reportPlay("whole lobby", tapThrough(viewer.wait(2s), LOBBY_TOUR));
        reportPlay("story replay", tapThrough(viewer, STORY_REPLAY));
        reportChange("lobby to battle", viewer.tap("startBtn").waitForScreen(Screen::Battle));
        reportPlay("battle", viewer.wait(5s));
        // This record also holds the four seconds that enterNextWorld() waits after the change, so
        // late work there counts too.
        reportPlay("change of world", enterNextWorld(viewer));
        reportChange("battle to lobby", viewer.leaveBattle());
    }
}

}  // namespace bench
