#pragma once

#include "game/Prelude.h"
#include "rules/Worlds.h"

namespace game {

/// The still picture of a world behind a story scene.
class PopTalkBg : public Sprite {
public:
    PopTalkBg() { setVisible(false); }

    void init(rules::World world);
    /// Frees the layers, and their atlas too unless a battle in `battleWorld` is still using it.
    void destroy(std::optional<rules::World> battleWorld);

private:
    std::optional<rules::World> _bgType;
};

}  // namespace game
