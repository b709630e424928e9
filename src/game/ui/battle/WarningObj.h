#pragma once

#include "game/Prelude.h"

namespace game {

/// The banner that sweeps across the screen when a boss comes, centred on its position.
class WarningObj : public Sprite {
public:
    WarningObj();

    /// Plays once, on real time. `first` is the first of the three language frames of the words.
    void init(int first = 0);

private:
    void sweepWords();

    std::shared_ptr<Image> _band;
    std::shared_ptr<MovieClip> _words;
    Scope _scope;
};

}  // namespace game
