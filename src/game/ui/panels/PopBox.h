#pragma once

#include "game/net/Results.h"
#include "game/ui/panels/Popup.h"

namespace game {

class Game;
class PopBoxSlot;
class ScrollSprite;
class SlotNumObj;

/// The supply chests held, in a grid. It opens them all at once, shows what each held, and sells more slots.
/// Its cells use the lobby's atlas, so it is drawn anew for each visit to the lobby.
class PopBox : public Popup {
public:
    explicit PopBox(Game& game) : _game(game) {}

    void init();
    void hide() override;
    /// Closes it and frees its drawings.
    void destroy();

    /// Draws the popup unless it is drawn, and shows the chest list in its cells.
    void initBoxAll();
    /// The chests were opened; one reward for each, in their order.
    void afterOpenBox(const std::vector<BoxReward>& rewards);
    /// The capacity has grown.
    void afterExSlot();

private:
    void drawGrid();
    void showCount(int held);

    Game& _game;
    std::vector<std::shared_ptr<PopBoxSlot>> _slots;
    std::shared_ptr<ScrollSprite> _grid;
    std::shared_ptr<SlotNumObj> _counter;
    std::shared_ptr<Button> _openAllBtn;
};

}  // namespace game
