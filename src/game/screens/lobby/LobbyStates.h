#pragma once

#include <optional>

#include "game/screens/lobby/LobbyTypes.h"
#include "game/ui/shop/ShopTab.h"

namespace game {

struct LobbyView;

/// Takes down what the lobby shows in `from` and puts up what it shows in `to`.
void changeInterface(LobbyView& view, LobbyInterface from, LobbyInterface to, std::optional<ShopTab> tab);

/// Brings in the menus, their marks and the unit's title.
void showMainMenu(LobbyView& view);

}  // namespace game
