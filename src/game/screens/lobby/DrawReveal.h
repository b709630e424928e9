#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"
#include "rules/Currency.h"

namespace game {

struct LobbyView;

/// Opens the chest of a draw and shows its items, one for each tap.
class DrawReveal {
public:
    explicit DrawReveal(LobbyView& view) : _view(view) {}

    /// `items` is not empty. After the last one the lobby returns to the shop.
    void play(rules::Currency paidIn, EqpList items);

private:
    void showItem();
    void showNextItem();

    LobbyView& _view;
    EqpList _items;
    std::size_t _next = 0;
};

}  // namespace game
