#pragma once

#include "game/Prelude.h"

namespace game {

/// A monster's speech bubble. Its position is the tip of its tail.
class TalkObj : public Sprite {
public:
    TalkObj();

    /// Pops up with a line and closes by itself; `speedMul` is the battle speed.
    void show(std::string_view text, double speedMul);
    void hide(double speedMul);

private:
    std::shared_ptr<TextField> _text;
    Scope _scope;
};

}  // namespace game
