#pragma once

#include "engine/display/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// The picture of the title screen: the camera draws back, the unit flies in and the lettering follows.
class TitleScene : public Sprite {
public:
    TitleScene();

    /// Plays the opening, and calls `done` once the lettering has settled.
    void play(std::function<void()> done);
    /// The only part that takes touches.
    DisplayObject& background() const { return *_bg; }

private:
    void flyUnitIn();
    void slideTitleIn();

    std::shared_ptr<Image> _bg, _unit, _title;
    std::array<std::shared_ptr<MovieClip>, 2> _titleEffects;
    std::vector<std::shared_ptr<engine::ParticleSystem>> _particles;
    Scope _scope;
};

}  // namespace game
