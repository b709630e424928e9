#pragma once

#include "game/Prelude.h"

namespace game {

class Game;

/// The screen on which the player picks the unit's pilot.
class InSelect : public Sprite {
public:
    explicit InSelect(Game& game);
    ~InSelect() override;

    void initialize();
    void disposeTemporarily();
    /// The service has stored the choice: the pilot cheers, and the lobby follows.
    void afterAni();

private:
    struct Visit;

    Game& _game;
    std::unique_ptr<Visit> _visit;
};

}  // namespace game
