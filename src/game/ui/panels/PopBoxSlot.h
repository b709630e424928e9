#pragma once

#include "game/Prelude.h"
#include "game/net/Results.h"
#include "rules/Chests.h"

namespace game {

class ItemBadges;
class NumObj;

/// One cell of the supply-chest grid, drawn about its centre: locked, empty, a chest, or what the chest held.
class PopBoxSlot : public Sprite {
public:
    PopBoxSlot();

    /// Empties the cell, too.
    void setLocked(bool locked);
    void setBox(rules::Chest chest);
    /// Flashes and shows the reward. A null item, which stands for a reward that could not be read, leaves it empty.
    void setRewardItem(const BoxReward& reward);
    /// Puts out the flash.
    void hide();

    /// The background alone, so that the flash does not stretch the scroll range.
    Rect localBounds() const override { return _background->bounds(); }

private:
    void empty();
    void showPicture(const Region& picture, Point centre, double scale = 1);
    void showReward(rules::Price amount);
    void showReward(const EqpPtr& item);

    std::shared_ptr<Image> _background, _picture, _lock;
    std::shared_ptr<ItemBadges> _badges;
    std::shared_ptr<Sprite> _amountLine;
    std::shared_ptr<MovieClip> _currencyLabel, _light;
    std::shared_ptr<NumObj> _amount;
    Scope _scope;
};

}  // namespace game
