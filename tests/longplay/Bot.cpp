/*
 * Plays in rounds: errands in the lobby, then stages until there is a reason to go home, then the
 * way back. It decides from the live game state and a count of defeats, and leaves fighting,
 * equipment and shopping to three helpers that share one player and one diary. Each step relies on
 * the screen left by the one before: `runErrands` starts from the lobby's menus, and `goToBattle`
 * ends with the tap that leaves the battle, so `arriveAtBase` has to follow it.
 */
#include "Bot.h"

#include "Habits.h"
#include "game/gameManager/QuestMgr.h"
#include "rules/TimeMachine.h"
#include "support/AccountCheck.h"
#include "support/Talk.h"

namespace test {

using namespace game;

namespace {

constexpr Seconds MOVIE_LIMIT = 120s;
/// The longer the climb back would be, the more often a stage is tried before starting over.
constexpr int STAGES_PER_TRY = 10;
/// By `rules::QuestFamily`.
constexpr std::array QUEST_TABS{"storyTab", "battleTab", "baseTab"};

// The screen can be there before its script has started, and `followDialogue` returns at once when
// none is running, so both are waited for.
void followTutorial(Player& player, Screen screen) {
    player.waitForScreen(screen, MOVIE_LIMIT);
    player.waitUntil("a tutorial", [&] { return talkOf(player).script().has_value(); });
    followDialogue(player);
}

/// The list puts waiting rewards first, so the top row's button is the only one needed.
const DisplayObject& firstClaimButton(const Player& player) {
    for (const DisplayObject* button : player.findAll("barBtn"))
        if (reachablePoint(*button)) return *button;
    // `claimQuests` asks only while `chkClear` reports a reward, so a missing button means that
    // the list and the state disagree.
    throw std::runtime_error("no quest can be claimed");
}

// With the slots full, `Fighter::collect` picks up nothing more until the chests are opened.
bool hasBusinessAtBase() {
    return data().getBoxDataNum() == data().slotBox || QuestMgr::getInstance().chkClearStory();
}

}  // namespace

void Bot::startNewGame() {
    press(_player, {"newBtn", "inputBtn"});
    press(_player.type("Bot"), {"okBtn"});
    followTutorial(_player, Screen::Battle);
    followTutorial(_player, Screen::Game);
    press(_player.waitForScreen(Screen::Select), {"girl", "okBtn"});
    arriveAtBase();
}

// `myMaxStage0` counts from 0 and `stage` from 1, so a goal of 16 is reached when `myMaxStage0` is
// 15.
void Bot::playUntilStage(int stage, Seconds patience) {
    while (data().myMaxStage0 + 1 < stage && _diary.longestStall() < patience) {
        runErrands();
        goToBattle(stage);
        arriveAtBase();
    }
}

void Bot::goToBattle(int goal) {
    _player.enterBattle();
    _fighter.awaitFight();
    bool won = false;
    // At least one stage is played on each trip, even when something is already waiting at the
    // base.
    do {
        won = _fighter.playStage();
        _defeatsOnThisStage = won ? 0 : _defeatsOnThisStage + 1;
    } while (won && data().myMaxStage0 + 1 < goal && !hasBusinessAtBase() && !wantsTimeMachine());

    // After a win the next stage is already running, and the buttons below are reached through the
    // pause menu. After a defeat the game-over panel is open.
    if (won) press(_player, {"pauseBtn"});
    if (wantsTimeMachine())
        useTimeMachine();
    else
        _player.tap("returnBtn");
}

// The division drops the remainder: with `myNowStage0` at 35 the limit is 3, so the fourth defeat
// in a row sends the bot back.
bool Bot::wantsTimeMachine() const {
    if (data().myNowStage0 < rules::TIME_MACHINE_MIN_STAGE) return false;
    // The first time it is tried as soon as it is offered, out of curiosity.
    return data().getTimeMaNum() == 0 || _defeatsOnThisStage > data().myNowStage0 / STAGES_PER_TRY;
}

void Bot::useTimeMachine() {
    // Noted before the taps, because the diary's row records the stage and the unit as they are at
    // the end of this climb.
    _diary.note(Deed::TimeMachine);
    // These defeats belong to the stage being left, and would otherwise bring on the next use too
    // early.
    _defeatsOnThisStage = 0;
    _player.tap("timeMaBtn");
    confirm(_player, Msg::ConfirmTimeMachine1);
    confirm(_player, Msg::ConfirmTimeMachine2);
}

void Bot::arriveAtBase() {
    // The second wait covers a request sent just after the lobby has appeared, so that its message
    // is there to be read below.
    _player.waitForScreen(Screen::Game).waitForAnswer().wait(2 * GLANCE).waitForAnswer();
    if (message() == Msg::ShopFreeGoogle) press(_player, {"cancelBtn"});
    expectMessage(_player, std::nullopt);
    // The day's check-in.
    if (_player.canTap("closeBtnTxt")) press(_player, {"closeBtnTxt"});
    _diary.note(Deed::VisitBase);
    checkAccount(_player);
}

void Bot::runErrands() {
    openChests();
    // Tidying comes before drawing because it makes room in the inventories. A draw can complete a
    // quest and bring new items, so the round is repeated until neither is left.
    do {
        claimQuests();
        _outfitter.tidyUp();
    } while (_shopper.drawItems() || QuestMgr::getInstance().chkClear());
    // Supplies come before research, which would otherwise spend the same money first.
    _shopper.buySupplies();
    _shopper.research();
    checkAccount(_player);
}

void Bot::claimQuests() {
    const QuestMgr& quests = QuestMgr::getInstance();
    if (!quests.chkClear()) return;
    press(_player, {"questBtn"});
    for (const auto family : rules::allOf<rules::QuestFamily, QUEST_TABS.size()>()) {
        // Each pass claims one reward and looks for the button anew, since a claim can change the
        // order of the list.
        while (quests.chkClear(family)) {
            _player.tap(QUEST_TABS[rules::indexOf(family)]).tap(firstClaimButton(_player)).waitForAnswer();
            confirm(_player, Msg::QuestReward);
            _diary.note(Deed::Claim);
        }
    }
    press(_player, {"closeBtnTxt"});
}

void Bot::openChests() {
    if (data().getBoxDataNum() == 0) return;
    press(_player, {"boxBtn", "allOpenBtnTxt"});
    press(_player.wait(2 * GLANCE), {"closeBtnTxt"});
    _diary.note(Deed::OpenChests);
}

}  // namespace test
