#pragma once

#include "Diary.h"
#include "rules/Shop.h"
#include "support/Player.h"

namespace test {

/// The bot in the shop and the research lab. Each errand goes from the lobby's menus and back to them.
class Shopper {
public:
    Shopper(Player& player, Diary& diary) : _player(player), _diary(diary) {}

    /// Makes every draw that is free or worth its price, while there is room. False when there was none.
    bool drawItems();
    /// Buys the speed boost once the jewels are there, and keeps some meat in stock.
    void buySupplies();
    /// Spends the rest on the cheapest steps of research.
    void research();

private:
    Player& _player;
    Diary& _diary;
};

}  // namespace test
