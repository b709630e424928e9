#pragma once

#include "game/Prelude.h"
#include "game/screens/lobby/LobbyTypes.h"

namespace game {

/// The words that say how well an enhancement went, and the mark of its experience bonus. It starts hidden.
class UpgradeNews : public Sprite {
public:
    UpgradeNews();

    /// The words fade by themselves; the bonus mark stays until `hide`.
    void show(UpgradeSuccess success);
    void hide();

private:
    void fadeWords();

    std::shared_ptr<MovieClip> _glow, _words, _bonus;
    Scope _scope;
};

}  // namespace game
