/*
 * Fights by polling: after each reaction time it reads the battle's state and takes at most one
 * action. `playStage` goes from a running stage to the start of the next, so after one
 * `awaitFight` it can be called again and again until a defeat ends the chain at the game-over
 * panel. Taps on the battle's controls go through `tryTap`, so a deed is counted only when its
 * control could be tapped.
 */
#include "Fighter.h"

#include "Habits.h"
#include "engine/core/Clock.h"
#include "support/Battle.h"
#include "support/Talk.h"

namespace test {

using namespace game;

namespace {

constexpr Seconds REACTION_TIME = 0.4s;
constexpr Seconds LONGEST_STAGE = 600s;
constexpr Seconds VIDEO_TIME = 6s;
/// From the unit: where a monster is worth a dash or a special.
constexpr double STRIKING_DISTANCE = 400;
constexpr double HURT_SHARE = 0.4;

}  // namespace

bool Fighter::playStage() {
    // Held by reference, so each pass of the loop sees what the wait has changed.
    const BattleState& state = battleOf(_player).state;
    const engine::Clock& clock = engine::Clock::getInstance();
    for (const Seconds limit = clock.now() + LONGEST_STAGE; state.fighting(); _player.wait(REACTION_TIME)) {
        if (clock.now() > limit) throw std::runtime_error(fmt::format("stage {} does not end", data().myNowStage0 + 1));
        if (state.inPlay()) react();
    }
    if (state.playStatus == PlayStatus::PLAY_DIE) {
        _diary.note(Deed::Lose);
        // The caller goes on with the buttons of this panel, so it has to be ready before this
        // returns.
        _player.waitUntil("the game-over panel", [&] { return _player.canTap("restartBtn"); }).wait(GLANCE);
        return false;
    }

    while (collect()) _player.wait(REACTION_TIME);
    const PopTalk& talk = talkOf(_player);
    // A won stage leads either to a scene or straight on, and waiting for just one of them would
    // hang on the other.
    _player.waitUntil("the next stage", [&] { return talk.script() || state.playStatus != PlayStatus::PLAY_END; });
    // The quest is read now because the script is gone once `followDialogue` returns.
    if (talk.script()) _diary.noteScene(talk.script()->quest);
    followDialogue(_player);
    _diary.noteProgress();
    awaitFight();
    return true;
}

void Fighter::awaitFight() {
    waitForStatus(_player, PlayStatus::PLAY_BATTLE);
}

/// One finger, so one thing at a time, the most urgent first.
void Fighter::react() {
    expectMessage(_player, std::nullopt);
    // Each of these returns true when it has used the finger, which ends the turn. A lazy player
    // stops here even if nothing was done.
    if (heal() || collect() || _style == Style::Lazy) return;
    if (!attack()) takeShip();
}

bool Fighter::collect() {
    return data().getBoxDataNum() < data().slotBox && tryTap("supplyBox", Deed::PickUpChest);
}

bool Fighter::takeShip() {
    const DisplayObject* ship = _player.find("airplane");
    // One that has been emptied climbs away.
    const double height = ship ? ship->y() : 0;
    // The height is compared across one tick, and a ship that has moved up or down is left alone.
    // `canTap` is asked first, so the second height is read only while a ship can still be tapped.
    if (!ship || !_player.tick().canTap("airplane") || ship->y() != height) return false;
    // The tick above may have ended the fight, so the state is asked again.
    if (!battleOf(_player).state.inPlay() || !tryTap("airplane", Deed::TakeShip)) return false;
    // Some ships give their load at once; only those that open a message want a video watched.
    if (message()) {
        confirm(_player, Msg::ReadyVideoItem);
        _player.wait(VIDEO_TIME).tap("sponsorClose");
        _diary.note(Deed::WatchVideo);
    }
    return true;
}

bool Fighter::heal() {
    const BatRaukAni& unit = battleOf(_player).getRauk();
    // A unit with an `msta` of 500 is healed once its `sta` is below 200.
    return unit.sta() < HURT_SHARE * unit.msta() && tryTap("meatBtn", Deed::Heal);
}

bool Fighter::attack() {
    const BattleVisit& battle = battleOf(_player);
    const BatRaukAni& unit = battle.getRauk();
    if (unit.nowAni() == AniMgr::ANI_C_ATTACK || unit.nowAni() == AniMgr::ANI_S_ATTACK) return false;

    bool anyNear = false;
    bool worthDash = true;
    for (const MonAni* monster : battle.field.active()) {
        // A monster at 600 with a `hitDistL` of 20 is 420 away from a unit at 200 and is passed
        // over. One behind the unit gives a negative distance and counts as near.
        if (monster->sta() <= 0 || monster->x() + monster->hitDistL() - unit.x() > STRIKING_DISTANCE) continue;
        anyNear = true;
        // Against a boss the dash is kept for breaking off its attack.
        if (!rules::isOrdinary(monster->type())) worthDash = monster->nowAni() == AniMgr::ANI_ATTACK;
    }
    if (!anyNear) return false;
    // `||` stops at the first tap that succeeds. If all three controls are locked the result is
    // false, and `react` turns to the supply ship.
    return (worthDash && unit.nowAni() != AniMgr::ANI_DAMAGE && tryTap("raukBtn0", Deed::Dash)) ||
           tryTap("skillBtn0", Deed::Special) ||
           tryTap(fmt::format("skillBtn{}", rules::indexOf(data().weaWd())), Deed::Special);
}

bool Fighter::tryTap(std::string_view name, Deed deed) {
    if (!_player.canTap(name)) return false;
    _player.tap(name);
    _diary.note(deed);
    return true;
}

}  // namespace test
