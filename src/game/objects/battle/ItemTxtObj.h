#pragma once

#include "game/Prelude.h"

namespace game {

/// The kinds of loot, in the order of their labels.
enum class Item {
    ITEM_GOLD,
    ITEM_JEWEL,
    ITEM_ENERGY,
    ITEM_EXP,
    ITEM_BOX,
    ITEM_BUFF_ATT,
    ITEM_BUFF_DEF,
    ITEM_BUFF_GOLD_UP,
    ITEM_BUFF_DROP_UP,
    ITEM_BUFF_EXP_UP,
    ITEM_BUFF_SPEED_UP,
};

/// The floating label that names what the supply ship brought.
class ItemTxtObj : public MovieClip {
public:
    ItemTxtObj();

    void show(Item item, Point at);

private:
    Scope _scope;
};

}  // namespace game
