#pragma once

#include "game/ui/shop/GameDevInter.h"
#include "game/ui/shop/ShopTab.h"
#include "support/Player.h"

// Playing the shop and research.

namespace test {

/// Opens the screen from the lobby's menus, unless it is open, and selects the tab.
Player& openTab(Player& player, game::ShopTab tab);
Player& openTab(Player& player, game::DevTab tab);

/// A card of the selected tab; it need not be on the stage.
game::DisplayObject& card(const Player& player, int idx);
/// Drags the strip until the card is on the stage, and taps it.
Player& tapCard(Player& player, int idx);

/// The title, the info and the price of a card, such as "Buy Meat | Owned: 5 | 2000 gold".
std::string readCard(const Player& player, int idx);

}  // namespace test
