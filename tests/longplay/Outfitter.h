#pragma once

#include "Diary.h"
#include "game/gameManager/EqpData.h"
#include "support/Player.h"

namespace test {

/// The bot on the equipment screen: wears the best item of each part, feeds it the others, and sells what is left.
class Outfitter {
public:
    Outfitter(Player& player, Diary& diary) : _player(player), _diary(diary) {}

    /// From the lobby's menus and back to them.
    void tidyUp();

private:
    /// What is to become of the items of one part.
    struct Plan {
        game::EqpPtr best;
        game::EqpList materials;
        game::EqpList junk;
    };

    static Plan planFor(rules::Part part);
    void wear(const game::EqpPtr& item);
    void enhance(const game::EqpPtr& item, const game::EqpList& materials);
    void sell(const game::EqpPtr& item);
    /// Opens the list of the item's part at its top, and picks the item.
    void select(const game::EqpPtr& item);
    /// Scrolls down to the item's cell and taps it.
    void tapCell(const game::EqpPtr& item);

    Player& _player;
    Diary& _diary;
};

}  // namespace test
