/*
 * Draws weighted habits and carries them out as touches, keys and device troubles. Most habits
 * only start something: press puts a finger down, goOffline and lag set a countdown. It is pass
 * that ticks the game, moves the fingers and runs the countdowns out, so deeds overlap across
 * habits. The player is set by play, which must come before anything else. A quit is noticed in
 * pass too, which then launches the game again.
 */
#include "Monkey.h"

#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/gameManager/AniMgr.h"
#include "game/objects/ani/RaukAni.h"
#include "support/Battle.h"

namespace test {

using namespace game;
using engine::Runtime;
using engine::Stage;

namespace {

constexpr std::size_t TRAIL_LENGTH = 40;
// Texts are read on each tenth tick only, so an overflow that shows for less can go unnoticed.
constexpr int TICKS_PER_READING = 10;
/// In ticks between deeds. In a frantic burst several come within one animation, or even one tick.
constexpr int LONGEST_PAUSES[] = {4, 12, 30};

/// Controls that end a screen are aimed at less often than the others, so that the screen is explored first.
constexpr std::string_view EXITS[] = {"exitOk",   "skipBtn", "returnBtn", "startBtn", "mainBtn",  "pauseBtn",
                                      "levelBtn", "goldBtn", "cashBtn",   "boxBtn",   "setupBtn", "closeBtnTxt"};
constexpr int EXIT_PATIENCE = 5;
/// Anything taller is a list or a backdrop, where it matters which spot is touched.
constexpr double TALLEST_BUTTON = 120;

constexpr std::string_view KEYSTROKES[] = {"a",        "Rex",       " ",   "WWWWWWWWWWWWWWWW", "공룡", "恐竜",
                                           "<b>&amp;", "'\"\\%s{}", "\n\t"};
/// Around the unit's feet: where its parts are worn.
constexpr Rect ON_THE_UNIT{-120, -220, 280, 220};

// Handed to forEachShowing by pass; the exception ends the burst and leaves through play.
void rejectOverflow(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object); field && field->layout().overflows)
        throw std::runtime_error("this text overflows its box: " + field->text());
}

}  // namespace

void Monkey::play(Player& player, int ticks) {
    _player = &player;
    note("a burst begins");
    _longestPause = _dice.pick(LONGEST_PAUSES);
    // A habit runs to its end even when the burst's ticks are used up, hence "at least" in the
    // header.
    for (const long end = _ticks + ticks; _ticks < end;) act();
    // Clearing the countdowns does not reach the device by itself; applyTroubles passes it on.
    // This comes before the last fingers lift, which after a long hold can take hundreds of ticks.
    _troubles = {};
    applyTroubles();
    while (_fingers[0] || _fingers[1]) pass(1);
}

std::string Monkey::trail() const {
    return fmt::format("{}", fmt::join(_trail, "\n"));
}

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 2056, so tapControl gets just under half of the draws and kill one in
    // 2056. A draw of 1160 skips tapControl (160 left) and tapAnywhere (10 left) and lands on
    // hammer.
    static constexpr Habit HABITS[] = {
        {1000, &Monkey::tapControl}, {150, &Monkey::tapAnywhere}, {100, &Monkey::hammer},   {150, &Monkey::tapTwo},
        {60, &Monkey::hold},         {120, &Monkey::drag},        {150, &Monkey::dragItem}, {120, &Monkey::type},
        {5, &Monkey::pressBack},     {8, &Monkey::deactivate},    {4, &Monkey::goOffline},  {20, &Monkey::lag},
        {3, &Monkey::skipDay},       {1, &Monkey::kill},          {15, &Monkey::idle},      {150, &Monkey::swayFight},
    };
    (this->*_dice.pickWeighted(HABITS).act)();
    // From 0 to one less than the longest pause: with 4, up to 3 ticks. Even pass(0) looks whether
    // the deed made the game quit.
    pass(_dice.below(_longestPause));
}

// Touches

/// Prefers what has just appeared and what it has aimed at least, which leads it into the game's corners.
Control Monkey::aim() {
    std::vector<Control> controls = reachableControls();
    // Four times in five the exits are left out.
    if (!_dice.oneIn(EXIT_PATIENCE))
        std::erase_if(controls, [](const Control& control) { return std::ranges::count(EXITS, control.name) > 0; });
    std::vector<Control> fresh;
    std::set<std::string> names;
    for (const Control& control : controls) {
        // Fresh means absent at the last aim. The set is refilled after the exits were filtered,
        // so an exit that was left out last time counts as fresh when it is let in again.
        if (!_lastSeen.contains(control.name)) fresh.push_back(control);
        names.insert(control.name);
    }
    if (!fresh.empty() && !_dice.oneIn(3)) controls = std::move(fresh);
    _lastSeen = std::move(names);

    if (controls.empty()) return {"anywhere", _dice.pointIn(wholeStage())};
    Control control = _dice.pick(controls);
    // Two draws, and the one aimed at less often wins: with counts of 7 and 2, the second. On a
    // tie the first stays. Indexing the map enters a new name with 0.
    if (const Control& rival = _dice.pick(controls); _aims[rival.name] < _aims[control.name]) control = rival;
    ++_aims[control.name];
    // Otherwise the point stays the one that was found reachable.
    if (control.box.height > TALLEST_BUTTON || _dice.oneIn(4)) control.point = _dice.pointIn(control.box);
    return control;
}

/// With a free finger, if there is one. After no ticks at all it lifts on the spot.
void Monkey::press(const Control& control, Point to, int ticks) {
    // With both fingers down the press is dropped, and the trail does not mention it.
    const std::size_t id = _fingers[0] ? 1 : 0;
    if (_fingers[id]) return;
    note(fmt::format("finger {} on {} at {:.0f},{:.0f}, to {:.0f},{:.0f} in {} ticks", id, control.name,
                     control.point.x, control.point.y, to.x, to.y, ticks));
    _fingers[id] = {control.point, to, ticks};
    Stage::getInstance().touch(static_cast<int>(id), TouchPhase::Began, control.point);
    // Began and Ended then come within the same tick, without waiting for pass.
    if (ticks == 0) moveFinger(id);
}

// Covers an equal part of the way on each tick by taking 1/ticksLeft of what remains. From 0 to
// 100 in 4 ticks the shares are 1/4, 1/3, 1/2 and 1, which gives 25, 50, 75 and 100. With 0 ticks
// the share is 1, so the finger is at its goal at once.
void Monkey::moveFinger(std::size_t id) {
    Finger& finger = *_fingers[id];
    const double share = 1.0 / std::max(1, finger.ticksLeft--);
    const Point at{std::lerp(finger.at.x, finger.to.x, share), std::lerp(finger.at.y, finger.to.y, share)};
    // A finger that rests sends no Moved.
    if (std::exchange(finger.at, at) != at) Stage::getInstance().touch(static_cast<int>(id), TouchPhase::Moved, at);
    if (finger.ticksLeft > 0) return;
    // This ends the life of what `finger` refers to; `at` is a copy and still good for the last
    // touch.
    _fingers[id].reset();
    Stage::getInstance().touch(static_cast<int>(id), TouchPhase::Ended, at);
}

void Monkey::tapControl() {
    const Control control = aim();
    press(control, control.point, _dice.below(5));
}

void Monkey::tapAnywhere() {
    const Point point = _dice.pointIn(wholeStage());
    press({"anywhere", point}, point, _dice.below(5));
}

void Monkey::hammer() {
    // Aims once, so the later taps hit the same spot even if the first one has changed the screen.
    const Control control = aim();
    for (int left = _dice.between(2, 8); left > 0; --left) {
        press(control, control.point, 0);
        pass(_dice.below(8));
    }
}

void Monkey::tapTwo() {
    // Both aims are taken before the first press, so the second finger goes for the screen as it
    // was before either touch.
    for (const Control& control : {aim(), aim()}) press(control, control.point, _dice.between(1, 3));
}

/// Long enough for the other finger to change the screen meanwhile.
void Monkey::hold() {
    const Control control = aim();
    press(control, control.point, _dice.between(20, 400));
}

void Monkey::drag() {
    const Control control = aim();
    // A mouse that is held down can leave the window.
    const Point to = _dice.pointIn(wholeStage().inflated(60));
    press(control, to, _dice.between(2, 60));
}

/// Blind drags would hardly ever put an item on.
void Monkey::dragItem() {
    const DisplayObject* item = _player->find("circleIn");
    if (!item) return;
    // The offset reaches from 120 left to 160 right of the unit's position and up to 220 above it.
    const Point to = AniMgr::getInstance().getRauk()->getGlobalPos() + _dice.pointIn(ON_THE_UNIT);
    press({"circleIn", item->boundsIn(nullptr).center()}, to, _dice.between(2, 40));
}

// Keys

void Monkey::type() {
    Runtime& runtime = Runtime::getInstance();
    // Keys are sent only while something accepts typing.
    if (!runtime.typingAt) return;
    const std::string_view keys = _dice.pick(KEYSTROKES);
    note(fmt::format("types {}", keys));
    (_dice.oneIn(4) ? runtime.onComposing : runtime.onTyped).emit(keys);
    if (_dice.oneIn(3)) runtime.onErase.emit();
    if (_dice.oneIn(5)) runtime.onEnter.emit();
}

void Monkey::pressBack() {
    note("back key");
    Runtime::getInstance().pressBack();
}

// The device

void Monkey::deactivate() {
    _troubles.inactive = _dice.between(1, 300);
    note(fmt::format("inactive for {} ticks", _troubles.inactive));
    applyTroubles();
    // Waits the trouble out here, so no other deed falls into it, while goOffline and lag return
    // at once and let play go on. The count is passed by value, since pass runs the field itself
    // down to 0 and wakes the device on the last tick.
    pass(_troubles.inactive);
}

void Monkey::goOffline() {
    _troubles.offline = _dice.between(30, 400);
    note(fmt::format("offline for {} ticks", _troubles.offline));
    applyTroubles();
}

void Monkey::lag() {
    _troubles.lagging = _dice.between(30, 400);
    note(fmt::format("no answers for {} ticks", _troubles.lagging));
    applyTroubles();
}

// Tells the device all three states at once; needed whenever a countdown starts or reaches 0.
void Monkey::applyTroubles() {
    Runtime::getInstance().setActive(_troubles.inactive == 0);
    _player->setOnline(_troubles.offline == 0);
    engine::HttpClient::getInstance().holdAnswers(_troubles.lagging > 0);
}

void Monkey::skipDay() {
    note("a day passes");
    _player->skipDays(1);
}

void Monkey::kill() {
    note("killed");
    relaunch();
}

void Monkey::idle() {
    pass(_dice.between(60, 400));
}

/// Stages end far more often than they would by themselves, and at awkward moments.
void Monkey::swayFight() {
    if (!_player->find("pauseBtn")) return;
    BattleVisit& battle = battleOf(*_player);
    // Fights that are not in play, belong to a tutorial or are already being left stay untouched.
    if (!battle.state.inPlay() || battle.state.tutoFlag || battle.state.leaving) return;
    const bool losing = _dice.oneIn(10);
    note(losing ? "the unit falls" : "the monsters fall");
    if (losing) return void(loseStage(*_player));
    for (MonAni* monster : battle.field.active()) slay(*_player, *monster);
}

void Monkey::relaunch() {
    // A finger kept across the launch would send Moved and Ended to a game that never saw it go
    // down.
    _fingers = {};
    _troubles = {};
    _player->relaunch();
}

void Monkey::pass(int ticks) {
    // A quit ends the loop early, and the ticks that were left are dropped after the relaunch.
    for (; ticks > 0 && !_player->hasQuit(); --ticks) {
        _player->tick();
        if (++_ticks % TICKS_PER_READING == 0) forEachShowing(rejectOverflow);
        for (int* left : {&_troubles.inactive, &_troubles.offline, &_troubles.lagging})
            if (*left > 0 && --*left == 0) applyTroubles();
        for (std::size_t id = 0; id < _fingers.size(); ++id)
            if (_fingers[id]) moveFinger(id);
    }
    if (!_player->hasQuit()) return;
    note("the game has quit");
    relaunch();
}

// Keeps the latest 40 deeds, stamped with the engine clock's ticks rather than with the monkey's
// own count.
void Monkey::note(std::string_view deed) {
    if (_trail.size() == TRAIL_LENGTH) _trail.pop_front();
    _trail.push_back(fmt::format("{:6}: {}", engine::Clock::getInstance().ticks(), deed));
}

}  // namespace test
