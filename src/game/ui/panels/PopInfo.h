#pragma once

#include "game/ui/panels/Panel.h"

namespace game {

/// The player info panel: the pilot, whose portrait leads to the pilot-select screen, and five records.
class PopInfo : public Panel {
public:
    explicit PopInfo(Game& game) : Panel(game, {"infoTitleTxt", "interLine1", 208}) {}

private:
    class Card;

    std::unique_ptr<Contents> drawContents(Sprite& board) override;
    void changePilot();

    Scope _scope;
};

}  // namespace game
