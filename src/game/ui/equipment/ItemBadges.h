#pragma once

#include "game/Prelude.h"
#include "game/gameManager/EqpData.h"

namespace game {

class NumObj;

/// What a cell says about its item, on top of the picture: the grade, the level and the main stat.
class ItemBadges : public Sprite {
public:
    /// Top left corners, from the cell's centre. The defaults suit a square cell.
    struct Layout {
        Point grade{-50, -50};
        Point levelLabel{-2, -47};
        Point level{21, -43};
        Point statLabel{-60, 18};
        Point stat{-14, 21};
        int statDigits = 5;
        Point percentMark{28, 22};

        /// `statLabel`, adjusted to the lettering of the player's language.
        Point statLabelAt() const;
    };

    explicit ItemBadges(const Layout& layout);

    void show(const EqpData& item);

private:
    std::shared_ptr<MovieClip> _grade, _statLabel;
    std::shared_ptr<NumObj> _level, _stat;
    std::shared_ptr<Image> _percentMark;
};

}  // namespace game
