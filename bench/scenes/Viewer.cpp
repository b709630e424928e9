/*
 * Steps a player's game tick by tick against a real window and gathers timings in one running
 * record. The waiting and tapping methods all come down to `frame`, which advances the clock,
 * builds the draw list, and draws it unless ticks are still to go undrawn. Pace decides how many
 * are skipped after each drawn one. `takeRecord` hands over what has been gathered and starts
 * afresh, and `reportFrames` turns such a record into figures.
 */
#include "Viewer.h"

#include <thread>

#include "Figures.h"
#include "Gauges.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/host/Host.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "game/Main.h"
#include "game/ui/InterLoading.h"
#include "support/Battle.h"

namespace bench {
namespace {

using engine::Stage;
using engine::TICK;
using game::operator""s;

constexpr int HURRIED_TICKS_UNDRAWN = 10;
constexpr int MOST_FRAMES_WAITED = 20 * engine::TICKS_PER_SECOND;
constexpr int PLAIN_QUADS = 5;
constexpr int TOP_SPEED_LEVEL = 4;
constexpr std::size_t ITEMS_OWNED = 100;

}  // namespace

// The loop adds 100 - 5 - 1 = 94 items, so that with the five worn and the one from the start the
// account owns a hundred. Codes cycle through kind, grade and number: i = 7 gives "L", "C", 1 and
// 2, thus "LC12".
test::Setup champion(int stage, int weapon) {
    test::Setup setup{.gold = 1'000'000, .jewels = 1000, .stage = stage};
    setup.worn = {"HS11", "BS12", "LS13", fmt::format("WS1{}", weapon), "AS11"};
    // Every account starts with one head armour.
    for (std::size_t i = 0; i < ITEMS_OWNED - setup.worn.size() - 1; ++i)
        setup.items.push_back(fmt::format("{}{}1{}", "HBLWA"[i % 5], "DCBAS"[i / 5 % 5], 1 + i % 3));
    setup.account = [](service::Account& account) {
        test::makeVeteran(account);
        account.reviewed = 1;
        account.boostLevels[rules::indexOf(rules::SHOP_BUFF_SPEED)] = TOP_SPEED_LEVEL;
    };
    return setup;
}

// Members are built in the header's order, so the window is there before the player moves in, and
// outlives it at the end.
Viewer::Viewer(test::Player player, Pace pace) : _pace(pace), _player(std::move(player)) {}

void Viewer::compareFrames() {
    const game::Size screen = _window.pixelSize();
    auto picture = engine::Picture::blank(static_cast<int>(screen.width), static_cast<int>(screen.height));
    // Alpha is filled too, so the quads are half transparent and have to be blended.
    std::ranges::fill(picture.rgba, 0x80);
    _plainTexture = engine::Texture::fromPicture(std::move(picture));
}

// Overwrites `_list`, so `frame` must have drawn and counted the game's own batches before it
// calls this.
double Viewer::timePlainQuads() {
    const game::Size screen = _window.pixelSize();
    const game::Rect all{0, 0, screen.width, screen.height};
    _list.reset(screen);
    for (int i = 0; i < PLAIN_QUADS; ++i) _list.add({.clip = all}, all, _plainTexture.get(), {0, 0, 1, 1}, false);
    const double start = processTime();
    _window.renderer().draw(_list);
    // Waits for the drawing to complete, since otherwise its cost could fall outside the measured
    // span.
    _window.renderer().finish();
    return processTime() - start;
}

bool Viewer::overlayShows() const {
    return _player.find("logo") || _player.game().getCustomPopup<game::InterLoading>().visible();
}

double Viewer::frame(const std::function<void()>& input) {
    // Done before the clocks are read, so that waiting for transfers counts in no figure.
    engine::HttpClient::getInstance().waitForTransfers();
    const double wallStart = wallTime(), processStart = processTime(), threadStart = threadTime();
    if (input) input();
    engine::Clock::getInstance().advance(TICK);
    Stage::getInstance().render(_list, _window.pixelSize());
    const double tick = threadTime() - threadStart;

    _record.ticks.push_back(tick);
    _record.drawCalls = std::max(_record.drawCalls, _list.batches().size());
    // Hurried sets this to 10 after a drawn frame, so one tick in eleven is drawn. The count
    // passes below 0 on a drawn tick, but is set anew further down.
    const bool drawn = _ticksUndrawn-- == 0;
    if (drawn) _window.renderer().draw(_list);
    // Taken before `finish`, the plain quads and the sleep, none of which belong to the time that
    // the tick and its drawing held the thread.
    const double held = wallTime() - wallStart;
    if (drawn) {
        _window.renderer().finish();
        const double whole = processTime() - processStart;
        const std::size_t ownBytes = _plainTexture ? _plainTexture->bytes() : 0;
        _record.textureBytes = std::max(_record.textureBytes, _window.renderer().textures().loadedBytes() - ownBytes);
        if (_plainTexture) _record.frameRatios.push_back(whole / timePlainQuads());
        _ticksUndrawn = _pace == Pace::Hurried ? HURRIED_TICKS_UNDRAWN : keepRealTime();
    }
    if (!overlayShows()) _record.longestTick = std::max(_record.longestTick, held);
    return tick;
}

// The debt is capped at `MOST_TICKS_AT_ONCE` ticks, so a long stall is partly forgiven. Whole
// ticks of it are returned and added to `_due` here, because undrawn ticks don't come through this
// method. When 2.5 ticks late, it returns 2 and leaves half a tick of debt for the next call.
int Viewer::keepRealTime() {
    _due += TICK.count();
    // When the tick is already overdue the time is negative, and the sleep returns at once.
    std::this_thread::sleep_for(game::Seconds(_due - wallTime()));
    const double now = wallTime();
    _due = std::max(_due, now - engine::Host::MOST_TICKS_AT_ONCE * TICK.count());
    const int behind = static_cast<int>((now - _due) / TICK.count());
    _due += behind * TICK.count();
    return behind;
}

// The exchange also starts the next stretch, so the time between two records belongs to the later
// one. Ticks that ran faster than real time make the lateness negative.
Viewer::Record Viewer::takeRecord() {
    const double now = wallTime();
    _record.lateness =
        now - std::exchange(_recordStart, now) - static_cast<double>(_record.ticks.size()) * TICK.count();
    return std::exchange(_record, {});
}

Viewer& Viewer::wait(game::Seconds time) {
    for (long left = std::lround(time / TICK); left > 0; --left) frame();
    return *this;
}

// Checks before it steps, so a condition that already holds costs no frame. The limit counts
// ticks, thus 20 seconds of game time, whatever the pace.
Viewer& Viewer::waitUntil(std::string_view what, const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames == MOST_FRAMES_WAITED)
            throw std::runtime_error(
                fmt::format("gave up waiting for {}; on screen: {}", what, fmt::join(_player.texts(), " | ")));
        frame();
    }
    return *this;
}

Viewer& Viewer::waitForScreen(game::Screen screen) {
    return waitUntil("a screen", [&] { return !overlayShows() && _player.game().getNowScreen() == screen; });
}

Viewer& Viewer::tap(std::string_view name) {
    waitUntil(name, [&] { return _player.canTap(name); });
    // No frame runs between the check and this line, so the point that made the name tappable is
    // still there.
    return tapAt(*test::pointToTap(name));
}

Viewer& Viewer::tapAt(game::Point point) {
    // Both phases arrive before the same tick, so the game sees a whole tap within one frame.
    frame([&] {
        Stage::getInstance().touch(0, game::TouchPhase::Began, point);
        Stage::getInstance().touch(0, game::TouchPhase::Ended, point);
    });
    return *this;
}

Viewer& Viewer::enterLobby() {
    waitUntil("the title", [&] { return _player.find("touchTxt"); });
    return tapAt({game::Main::STAGE_CENTER_X, 250}).waitForScreen(game::Screen::Game);
}

Viewer& Viewer::leaveBattle() {
    waitUntil("the fight", [&] { return test::battleOf(_player).state.inPlay(); });
    return tap("pauseBtn").tap("returnBtn").waitForScreen(game::Screen::Game);
}

Viewer& Viewer::settle() {
    constexpr game::Seconds PAUSE = 0.2s;
    constexpr double QUIET_LOAD = 0.05;
    // Starting from 1 forces at least one round. While this thread sleeps, processor time comes
    // from other threads, and more than 10 ms of it in the 200 ms means that they are still at
    // work.
    for (double load = 1; load > QUIET_LOAD;) {
        wait(2s);
        const double start = processTime();
        std::this_thread::sleep_for(PAUSE);
        load = (processTime() - start) / PAUSE.count();
    }
    return wait(2s);
}

// The frame ratios exist only for frames drawn after `compareFrames`, so a scene has to call that
// first.
void reportFrames(const std::string& scene, const Viewer::Record& record) {
    report(scene, target::MEDIAN_TICK, median(record.ticks) * MS_PER_SECOND);
    report(scene, target::SLOW_TICK, percentile(record.ticks, 0.99) * MS_PER_SECOND);
    report(scene, target::DRAW_CALLS, static_cast<double>(record.drawCalls));
    report(scene, target::WHOLE_FRAME, median(record.frameRatios));
    report(scene, target::TEXTURES, static_cast<double>(record.textureBytes) / MB);
}

}  // namespace bench
