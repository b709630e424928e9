#pragma once

#include "support/Player.h"

// What must hold whatever has been done to the game. Each check throws when it does not.

namespace test {

/// In a fight that nothing has paused, the unit soon hurts a monster or the stage ends.
void checkFightGoesOn(Player& player);
/// At the lobby's menus nothing is left over from other screens, and the game agrees with the service.
void checkLobby(const Player& player);

}  // namespace test
