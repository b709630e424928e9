#pragma once

#include "game/ui/panels/Panel.h"

namespace game {

/// The help panel: one scrolling text, opened from the settings panel and returning to it.
class PopHelp : public Panel {
public:
    explicit PopHelp(Game& game) : Panel(game, {"helpTitleTxt"}) {}

private:
    class Page;

    std::unique_ptr<Contents> drawContents(Sprite& board) override;
    void returnToSettings();
};

}  // namespace game
