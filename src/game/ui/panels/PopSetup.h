#pragma once

#include "game/ui/panels/Panel.h"

namespace game {

/// The settings panel: who is playing, the sound switches, and the ways to help, stories, logging out and resetting.
class PopSetup : public Panel {
public:
    explicit PopSetup(Game& game) : Panel(game, {"setupTitleTxt"}) {}

private:
    class Controls;

    std::unique_ptr<Contents> drawContents(Sprite& board) override;
};

}  // namespace game
