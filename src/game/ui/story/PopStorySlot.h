#pragma once

#include "game/Prelude.h"

namespace game {

/// A row of the story list: a scene's number, and its replay button or the stage that unlocks it.
class PopStorySlot : public Sprite {
public:
    PopStorySlot(std::size_t number, int quest);

    /// Follows the quest's state. The button stays armed as long as `armed`, and passes the quest on.
    void init(Scope& armed, std::function<void(int)> onReplay);

private:
    int _quest;
    std::shared_ptr<MovieClip> _bg;
    std::shared_ptr<Button> _btn;
    std::shared_ptr<TextField> _btnTxt;
};

}  // namespace game
