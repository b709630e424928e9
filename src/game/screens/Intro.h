#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

/// The title screen, which leads to the lobby or, for a new player, to the opening movie.
class Intro : public Sprite {
public:
    explicit Intro(Game& game);
    ~Intro() override;

    void initialize();
    void disposeTemporarily();
    /// The account is loaded: leaves as soon as a full-screen ad is ready, or after a few seconds without one.
    void chkAndGoGame();

private:
    struct Visit;

    void leave();

    Game& _game;
    std::unique_ptr<Visit> _visit;
};

}  // namespace game
