#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

/// The tutorial's arrow, and the invisible button that stands in for the control it points at.
class TutoPointer : public Sprite {
public:
    TutoPointer();

    /// The arrow bobs and the button is armed for as long as `scope` lasts.
    void show(PointerTarget target, Scope& scope, std::function<void()> onPress);

private:
    std::shared_ptr<MovieClip> _tutoArrow;
    std::shared_ptr<Button> _fakeBtn;
};

}  // namespace game
