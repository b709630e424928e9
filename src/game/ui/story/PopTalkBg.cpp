/*
 * Draws a world's still picture into the sprite, and on teardown hides it and lets its atlas go.
 */
#include "game/ui/story/PopTalkBg.h"

#include "game/objects/battle/BgObj.h"

namespace game {

void PopTalkBg::init(rules::World world) {
    _bgType = world;
    removeChildren();
    BgObj::drawStill(*this, world);
    setVisible(true);
}

void PopTalkBg::destroy(std::optional<rules::World> battleWorld) {
    removeChildren();
    // With no battle, the empty `battleWorld` differs from the held world, so the atlas is
    // released.
    if (_bgType && _bgType != battleWorld) BgObj::releaseAtlas(*_bgType);
    _bgType.reset();
    setVisible(false);
}

}  // namespace game
