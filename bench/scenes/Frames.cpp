/*
 * Drives a crowded fight and the lobby one frame at a time, and hands the time of each frame to
 * the benchmark as that iteration's time. Kills, specials and finger strokes are placed by the
 * frame number, so the load follows a fixed rhythm. Each scene settles first and drops the record
 * of that, then turns the record of the measured frames into figures, together with the count of
 * display objects made meanwhile.
 */
#include "Figures.h"
#include "Scenes.h"
#include "Viewer.h"
#include "engine/display/Stage.h"
#include "game/Main.h"
#include "support/Battle.h"

namespace bench {
namespace {

using namespace game;
using enum rules::WaveMember;

constexpr std::array SEVEN{M1, M2, R1, M1, R2, M2, R1};
constexpr int FRAMES_PER_KILL = 90;
constexpr int FRAMES_PER_SPECIAL = 120;

/// Keeps seven monsters and a boss in front of the unit, and everybody alive but for a steady trickle of kills.
void keepFieldFull(BattleVisit& battle) {
    MonsterField& field = battle.field;
    const auto bringNear = [&](rules::WaveMember member) {
        field.makeMon(member);
        // The size already counts the newcomer, so the first stands 240 ahead of the unit and the
        // eighth 520.
        field.active().back()->setX(battle.getRauk().x() + 200 + 40 * static_cast<double>(field.active().size()));
    };
    if (std::ranges::none_of(field.active(), rules::isBoss, &MonAni::type)) bringNear(B2);
    // From an empty field the boss makes one, and the counts 1 to 7 then add seven more, which
    // gives eight in all.
    for (std::size_t count = field.active().size(); count <= SEVEN.size(); ++count)
        bringNear(SEVEN[randomInt(SEVEN.size())]);
    battle.getRauk().incSta(battle.getRauk().msta());
}

void playHeavily(test::Player& player, int frame) {
    BattleVisit& battle = test::battleOf(player);
    if (battle.state.halted()) return;
    keepFieldFull(battle);
    if (frame % FRAMES_PER_KILL == 0) test::slay(player, *battle.field.active().front());
    // Frame 0 readies the weapon's special, frame 120 the unit's, frame 240 the weapon's again.
    // The frame number also advances while the battle is halted, so a turn that falls there is
    // skipped.
    if (frame % FRAMES_PER_SPECIAL == 0)
        battle.specials.readyRaukSkill(frame / FRAMES_PER_SPECIAL % 2 ? Special::Unit : Special::Weapon);
}

/// A finger that flings the inventory one way for a while, and then back.
void flingInventory(int frame) {
    constexpr int STROKE_FRAMES = 10, FRAMES_PER_STROKE = 40, STROKES_EACH_WAY = 3;
    const int step = frame % FRAMES_PER_STROKE;
    // Steps 0 to 10 are one stroke, and steps 11 to 39 pass without a touch.
    if (step > STROKE_FRAMES) return;
    // Frames 0 to 119 hold three strokes with a way of -1: `along` runs from 100 at step 0 to -100
    // at step 10, so x falls by 200 and y goes from 350 to 150. Frames 120 to 239 go the other
    // way.
    const double way = frame / FRAMES_PER_STROKE / STROKES_EACH_WAY % 2 ? 1 : -1;
    const double along = way * 20 * (step - STROKE_FRAMES / 2);
    const TouchPhase phase = step == 0              ? TouchPhase::Began
                             : step < STROKE_FRAMES ? TouchPhase::Moved
                                                    : TouchPhase::Ended;
    engine::Stage::getInstance().touch(0, phase, {Main::STAGE_WIDTH - 200 + along, 250 + along});
}

}  // namespace

void fight(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    // The second lap of the worlds, where monsters stand up to the best gear for a while.
    const int stage = (world + static_cast<int>(rules::WORLDS.size())) * rules::STAGES_PER_WORLD + 10;
    Viewer viewer(test::inFight(champion(stage, 1 + world % 3)), Viewer::Pace::Hurried);
    BattleVisit& battle = test::battleOf(viewer.player());
    viewer.compareFrames();
    viewer.settle().takeRecord();

    // Coins are left out by subtracting the children that the coin layer holds at the time of each
    // reading.
    const auto madeBesidesCoins = [&] { return DisplayObject::madeCount() - battle.scene->coinSp->children().size(); };
    const std::size_t madeBefore = madeBesidesCoins();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        playHeavily(viewer.player(), frame++);
        state.SetIterationTime(viewer.frame());
    }
    // A fight that had ended or slowed down would give figures for a lighter load, so it throws
    // before anything is reported.
    if (!battle.state.fighting() || battle.state.speedMul != 3) throw std::runtime_error("the fight did not last");

    const std::string scene = fmt::format("fight, world {}", rules::letterOf(rules::worldOf(stage)));
    reportFrames(scene, viewer.takeRecord());
    report(scene, target::OBJECTS_MADE, static_cast<double>(madeBesidesCoins() - madeBefore));
}

void lobby(benchmark::State& state) {
    Viewer viewer(test::Player::inLobby(champion()), Viewer::Pace::Hurried);
    viewer.compareFrames();
    viewer.settle().takeRecord();
    reportFrames("lobby, hangar", viewer.wait(10s).takeRecord());

    viewer.tap("eqpBtn").settle().takeRecord();
    // Read once the inventory has opened and settled, so that the objects made for opening it do
    // not count against a limit of zero.
    const std::size_t madeBefore = DisplayObject::madeCount();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(viewer.frame([&] { flingInventory(frame++); }));
    reportFrames("lobby, inventory", viewer.takeRecord());
    report("lobby, inventory", target::OBJECTS_MADE, static_cast<double>(DisplayObject::madeCount() - madeBefore));
}

}  // namespace bench
