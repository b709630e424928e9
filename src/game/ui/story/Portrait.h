#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

/// A speaker's picture, with the face of the line's mood laid over it.
class Portrait : public Sprite {
public:
    /// `frames` names the speakers' pictures.
    explicit Portrait(std::string_view frames);

    void show(Speaker speaker, Mood mood);

private:
    std::shared_ptr<MovieClip> _figure;
    std::shared_ptr<Image> _face;
};

}  // namespace game
