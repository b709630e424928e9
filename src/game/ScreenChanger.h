#pragma once

#include "game/Prelude.h"
#include "game/events/NavigationEvent.h"

namespace game {

class Game;

/// Takes the game from one screen to the next: overlay, perhaps an ad, release, load. Each step runs from a timer, so
/// no screen is disposed from inside its own callback.
class ScreenChanger {
public:
    explicit ScreenChanger(Game& game) : _game(game) {}

    Screen now() const { return _now; }
    bool changing() const { return _changing; }

    /// Ignored while another change runs.
    void request(NavigationEvent::Id id);
    /// Goes on with the change that waits behind an ad, if there is one.
    void resume();

private:
    void begin(NavigationEvent::Id id);
    void release(Screen source);
    void releaseLobby();
    void releaseBattle();
    void load(Screen target);
    void revealSoon();

    Game& _game;
    Screen _now = Screen::Intro;
    bool _changing = false;
    std::optional<NavigationEvent::Id> _parked;
    Scope _scope;
};

}  // namespace game
