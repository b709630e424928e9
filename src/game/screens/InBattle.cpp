/*
 * Builds a battle visit step by step, shows it, and passes the screen's operations on to the parts
 * of that visit. initialize creates the visit and drawGame works through BUILD_STEPS on a timer;
 * after the last step the visit is entered. Two members hold the state: _visit exists from the
 * start of the build, while _entered is set only at its end. Most operations go through visit(),
 * which needs both.
 */
#include "game/screens/InBattle.h"

#include "game/Game.h"
#include "game/gameManager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/battle/BgObj.h"
#include "game/screens/battle/BattleVisit.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatGameoverInter.h"
#include "game/ui/battle/BatPauseInter.h"
#include "game/ui/battle/BatTopInter.h"

namespace game {
namespace {

struct BuildStep {
    /// What the loading overlay shows after it.
    int percent;
    void (*build)(BattleVisit& visit, InBattle& screen);
};

// The steps run in this order, one per timer call, and the percentages must grow from the 15 that
// initialize reports. The lambdas capture nothing, so they convert to plain function pointers.
constexpr BuildStep BUILD_STEPS[] = {
    {30, [](BattleVisit& visit, InBattle&) { visit.scene->drawWorld(); }},
    {60, [](BattleVisit& visit, InBattle&) { visit.scene->drawUnit(visit); }},
    {70, [](BattleVisit& visit, InBattle&) { visit.scene->drawEffects(visit); }},
    {80,
     [](BattleVisit& visit, InBattle&) {
         AniMgr::getInstance().initMon();
         visit.field.makePreMon();
     }},
    {90, [](BattleVisit& visit, InBattle&) { visit.scene->drawFloaters(); }},
    {95,
     [](BattleVisit& visit, InBattle& screen) {
         visit.scene->drawTop(screen, visit.game);
         visit.rewards.draw();
     }},
    {100, [](BattleVisit& visit, InBattle& screen) { visit.scene->drawPanels(screen); }},
};

}  // namespace

InBattle::InBattle(Game& game) : _game(game) {
    setVisible(false);
}

// Defined here because the unique_ptr needs the complete BattleVisit, which the header only
// declares.
InBattle::~InBattle() = default;

void InBattle::initialize() {
    // A second call during a visit, or during its build, changes nothing.
    if (_visit) return;
    _visit = std::make_unique<BattleVisit>(_game);
    addChild(_visit->scene);
    _game.setLoadingPer(15);
    drawGame(0);
}

void InBattle::drawGame(std::size_t step) {
    BUILD_STEPS[step].build(*_visit, *this);
    _game.setLoadingPer(BUILD_STEPS[step].percent);
    if (step + 1 < std::size(BUILD_STEPS)) {
        // The pause between steps returns control to the main loop, so the overlay can show the
        // new percentage. Seven steps make six pauses, about 0.6 seconds. The timer sits in the
        // visit's own scope.
        _visit->scope.after(0.1s, [this, step] { drawGame(step + 1); });
        return;
    }
    _game.hideInterload();
    // Set before enter(), so that calls which come back to this screen from there already find the
    // visit.
    _entered = true;
    _visit->enter();
    setVisible(true);
}

void InBattle::disposeTemporarily() {
    setVisible(false);
    SoundMgr::getInstance().stopAll();
    // Must run before _entered is cleared, or visit() would return null and the panels would be
    // skipped. During the build it is null, as the panels may not exist yet.
    if (BattleVisit* battle = visit()) {
        battle->scene->topInter->destroy();
        battle->scene->botInter->destroy();
        battle->scene->pauseInter->destroy();
        battle->scene->gameoverInter->destroy();
        battle->scene->bgObj->destroy();
    }
    _entered = false;
    removeChildren();
    _visit.reset();
}

// This and the operations below drop the call while the scene is still being built, not only
// between visits.
void InBattle::initStageInter() {
    if (visit()) _visit->stages.initStageInter();
}

void InBattle::nextStageInit() {
    if (visit()) _visit->stages.endStory();
}

void InBattle::restartStage() {
    if (visit()) _visit->stages.restartStage();
}

void InBattle::gotoGame() {
    if (visit()) _visit->stages.gotoGame();
}

void InBattle::actTimemachine() {
    if (visit()) _visit->stages.actTimemachine();
}

void InBattle::setSpeedMul(double multiplier) {
    if (visit()) _visit->tempo.setSpeedMul(multiplier);
}

bool InBattle::pauseGame(bool showPanel) {
    return visit() && _visit->tempo.pauseGame(showPanel);
}

void InBattle::continueGame() {
    if (visit()) _visit->tempo.continueGame();
}

void InBattle::useRaukDash() {
    if (visit()) _visit->unit.useRaukDash();
}

bool InBattle::readyRaukSkill(Special special) {
    return visit() && _visit->specials.readyRaukSkill(special);
}

bool InBattle::useMeatItem() {
    return visit() && _visit->unit.useMeatItem();
}

void InBattle::actItemShip() {
    if (visit()) _visit->ship.actItemShip();
}

void InBattle::outItemShip() {
    if (visit()) _visit->ship.outItemShip();
}

void InBattle::storyAct(TutoCue cue) {
    if (visit()) _visit->tutorial.storyAct(cue);
}

// Reads _visit directly, because the bars are built before _entered is set. Without a visit the
// answer is false.
bool InBattle::tutoFlag() const {
    return _visit && _visit->state.tutoFlag;
}

// There is no fallback here: the caller must be sure that a visit exists.
BatRaukAni& InBattle::getRauk() const {
    return _visit->getRauk();
}

}  // namespace game
