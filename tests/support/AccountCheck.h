#pragma once

#include "support/Player.h"

namespace test {

/// At rest in the lobby, the game and the service must agree on all that the player has. Throws if they do not.
void checkAccount(const Player& player);

}  // namespace test
