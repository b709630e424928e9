/*
 * Plays a tutorial or story scene one step at a time. `enter()` checks the step's condition,
 * `perform()` shows it and runs its action, and `awaitAdvance()` sets up what leads to the next
 * one. Hook steps wait until other code calls `nextStep()`. `_type` is set only while a script
 * plays, and `_pending` holds the current step's timer.
 */
#include "game/ui/story/PopTalk.h"

#include "game/Game.h"
#include "game/gameManager/QuestMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InBattle.h"
#include "game/ui/story/LineBox.h"
#include "game/ui/story/PopTalkBg.h"
#include "game/ui/story/Story.h"
#include "game/ui/story/TalkView.h"
#include "game/ui/story/Tutorials.h"

namespace game {
namespace {

TalkSteps load(PopTalk::Script script) {
    if (script == PopTalk::TALK_TUTO_BATTLE) return battleTutorial();
    if (script == PopTalk::TALK_TUTO_BASE) return lobbyTutorial();
    const StoryScene* scene = sceneOf(script.quest);
    // An unknown quest gives an empty list, which `enter()` finishes at once.
    return scene ? stepsOf(*scene) : TalkSteps{};
}

}  // namespace

PopTalk::PopTalk(Game& game) : _game(game) {
    setVisible(false);
}

PopTalk::~PopTalk() = default;

void PopTalk::init(Script script, int step, std::optional<rules::World> battleWorld) {
    // The view is made at the first opening, so `hide()` has to allow for its absence.
    if (!_view) {
        _view = add<TalkView>();
        _view->skipButton().onTrigger.connect(_scope, [this] { skip(); });
    }
    _type = script;
    _steps = load(script);
    _battleBgType = battleWorld;
    setVisible(true);
    enter(step);
}

void PopTalk::nextStep() {
    // Ignores a call that comes after the script has ended.
    if (_type) enter(_step + 1);
}

void PopTalk::enter(int step) {
    _step = step;
    if (step >= std::ssize(_steps)) return finish();
    const TalkStep& row = _steps[step];
    if (row.condition && !row.condition()) return nextStep();
    perform(row);
    awaitAdvance(row);
}

void PopTalk::perform(const TalkStep& step) {
    _pending.clear();
    // Undoes what an earlier action may have switched off. It must come before this step's own
    // action, which may switch touch off again.
    setTouchable(true);
    // Has to be asked before the view shows the step, since that changes who stands on the right.
    if (_type->kind == Script::Story && step.line && !_view->lineBox().continues(step)) playSound(SOUND_SLIDE);
    for (const SoundClip clip : step.sounds) playSound(clip);
    if (step.music) {
        SoundMgr::getInstance().stopMusic();
        SoundMgr::getInstance().playMusic(*step.music);
    }
    _view->show(step);
    if (step.action) step.action(_game);
}

void PopTalk::awaitAdvance(const TalkStep& step) {
    const auto goOn = [this] { nextStep(); };
    const auto click = [this] {
        playSound(SOUND_CLICK);
        nextStep();
    };
    switch (step.advance) {
        case TalkStep::Advance::Touch: _pending.after(step.delay, [this, click] { _view->awaitTouch(click); }); break;
        case TalkStep::Advance::Pointer: _view->awaitPress(*step.pointer, goOn); break;
        case TalkStep::Advance::Timer:
            // A zero delay moves on within the same call, so the step's action runs without a
            // wait.
            if (step.delay == 0s) return nextStep();
            _pending.after(step.delay, goOn);
            break;
        case TalkStep::Advance::Hook: break;
    }
}

// A tutorial ends on the spot; a scene goes on to its closing curtain.
void PopTalk::skip() {
    if (!_type) return;
    if (_type->kind != Script::Story) return finish();
    // Jumps to the last row: with 12 steps it enters index 11.
    enter(static_cast<int>(_steps.size()) - 1);
}

void PopTalk::finish() {
    // Copied because `stop()` and `hide()` reset `_type`.
    const Script ended = *_type;
    switch (ended.kind) {
        case Script::TutoBattle:
            // Stays up, empty, so that the lobby takes no touch before its own tutorial begins.
            stop();
            return leaveBattleTutorial(_game);
        case Script::TutoBase: hide(); return leaveLobbyTutorial(_game);
        case Script::Story: return endStory(ended.quest);
    }
}

void PopTalk::endStory(int quest) {
    // Read before `hide()`, which empties `_battleBgType`. Without a waiting battle the scene was
    // played from the base, so the base music returns.
    const bool battleWaits = _battleBgType.has_value();
    hide();
    _game.hideInterload();
    if (!battleWaits) return SoundMgr::getInstance().playMusic(BGM_BASE);
    _game.getScreen<InBattle>().nextStageInit();
    QuestMgr::getInstance().toastQuestClear(rules::QUEST_STORY, quest);
}

void PopTalk::stop() {
    _type.reset();
    _pending.clear();
    _view->clear();
}

void PopTalk::hide() {
    if (!_view) return;
    stop();
    // Hands the world to the backdrop and empties the field in one step, so the next script can't
    // inherit it.
    _view->backdrop().destroy(std::exchange(_battleBgType, {}));
    setVisible(false);
}

}  // namespace game
