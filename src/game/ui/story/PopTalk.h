#pragma once

#include "game/Prelude.h"
#include "rules/Worlds.h"

namespace game {

class Game;

class PopTalk : public Sprite {
public:
    explicit PopTalk(Game&) { setVisible(false); }

    /// A script to play: one of the two tutorials, or the scene of a story quest.
    struct Script {
        enum Kind { TutoBattle, TutoBase, Story } kind;
        int quest;
    };
    static constexpr Script TALK_TUTO_BATTLE{Script::TutoBattle, 0};
    static constexpr Script TALK_TUTO_BASE{Script::TutoBase, 0};
    static constexpr Script story(int quest) { return {Script::Story, quest}; }

    /// `battleWorld` is given when the battle waits for the scene to end.
    void init(Script /*script*/, int /*step*/, std::optional<rules::World> /*battleWorld*/ = {}) {}
    void nextStep() {}
    void hide() {}
};

}  // namespace game
