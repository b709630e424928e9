#pragma once

#include "game/ui/panels/Popup.h"

namespace game {

class Game;
class PopStorySlot;
class ScrollSprite;

/// The list of the story's scenes, which replays those that have been reached. It stays open under a replay.
class PopStory : public Popup {
public:
    explicit PopStory(Game& game);

    void init();
    void hide() override;
    void showStory(int quest);

private:
    Game& _game;
    std::vector<std::shared_ptr<PopStorySlot>> _slots;
    std::shared_ptr<ScrollSprite> _slotSc;
};

}  // namespace game
