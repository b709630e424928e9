#pragma once

#include "game/Prelude.h"

namespace game {

struct OtherGame;

/// One banner of the other-games list, empty until its picture has come. A tap opens the game's store page.
class PopListObj : public Sprite {
public:
    /// `index` is the row's place in the web service's list, whose first row is marked as new.
    PopListObj(std::size_t index, const OtherGame& row);

    void linkMarket() const;

private:
    void showPicture(const Region& picture, bool isNew);
    void follow(const Touch& touch);

    std::string _appId;
    bool _dragged = false;
    Scope _scope;
};

}  // namespace game
