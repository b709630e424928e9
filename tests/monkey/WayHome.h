#pragma once

#include "support/Player.h"

namespace test {

/// Goes from wherever the game is to the lobby's menus, by touch, trying every control in turn. Neither the back key
/// nor the exit dialog counts as a way on, but a message that ends the game does: it is launched again, once.
/// Throws when there is no way.
void findWayHome(Player& player);

}  // namespace test
