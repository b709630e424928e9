#pragma once

#include "game/objects/SmallPopup.h"
#include "rules/Currency.h"

namespace game {

class NumObj;

/// The popup in which the player picks how many of a consumable item to buy.
class PopBuy : public SmallPopup {
public:
    PopBuy();

    /// Opens it for the item in `slot`, at a count of one.
    void init(int slot);
    void destroy();

private:
    rules::Price total() const;
    void setPrice();
    void changeCount(int by);
    void buy();

    int _slot = 0;
    int _cnt = 1;

    std::shared_ptr<MovieClip> _item, _currency;
    std::shared_ptr<NumObj> _count, _price;
    std::shared_ptr<Button> _lessBtn, _moreBtn, _okBtn, _cancelBtn;
    Scope _input;
};

}  // namespace game
