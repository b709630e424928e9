#pragma once

#include "game/ui/panels/Popup.h"

namespace game {

/// The publisher's other games, as a scrolling column of banners. It is drawn afresh at each opening.
class PopList : public Popup {
public:
    /// Opens with the list that `BoardMgr` holds, unless that has no banner to show.
    void init();
    void hide() override;
};

}  // namespace game
