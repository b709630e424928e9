#pragma once

#include "game/Prelude.h"
#include "rules/Worlds.h"

namespace game {

class Game;
class TalkView;
struct TalkStep;

/// The dialogue player: runs the tutorials and the story's scenes, a step at a time, over the whole stage.
class PopTalk : public Sprite {
public:
    /// A script to play: one of the two tutorials, or the scene of a story quest.
    struct Script {
        enum Kind { TutoBattle, TutoBase, Story } kind;
        int quest;

        bool operator==(const Script&) const = default;
    };
    static constexpr Script TALK_TUTO_BATTLE{Script::TutoBattle, 0};
    static constexpr Script TALK_TUTO_BASE{Script::TutoBase, 0};
    static constexpr Script story(int quest) { return {Script::Story, quest}; }

    explicit PopTalk(Game& game);
    ~PopTalk() override;

    /// `battleWorld` is given when the battle waits for the scene to end.
    void init(Script script, int step, std::optional<rules::World> battleWorld = {});
    /// Does nothing once the script has ended or been skipped.
    void nextStep();
    /// Drops the running script, without what its end would do, and gets out of the way.
    void hide();

    /// Empty between scripts.
    std::optional<Script> script() const { return _type; }
    int step() const { return _step; }

private:
    void enter(int step);
    void perform(const TalkStep& step);
    void awaitAdvance(const TalkStep& step);
    void skip();
    void finish();
    void endStory(int quest);
    void stop();

    Game& _game;
    /// Built for the first script, and kept.
    std::shared_ptr<TalkView> _view;
    std::optional<Script> _type;
    std::vector<TalkStep> _steps;
    int _step = 0;
    std::optional<rules::World> _battleBgType;
    /// The running step's timer.
    Scope _pending;
    Scope _scope;
};

}  // namespace game
