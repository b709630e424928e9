#pragma once

#include "game/Prelude.h"

namespace game {

/// A short warning strip that slides in from the top edge.
class TopWarnBar : public Sprite {
public:
    enum class Kind { NOT_ENOUGH_BOX };
    using enum Kind;

    TopWarnBar();

    /// Shows the warning at once; a strip that is showing starts over.
    void init(Kind kind);

private:
    void slideOut();

    std::shared_ptr<Sprite> _slider;
    std::shared_ptr<TextField> _text;
    Scope _scope;
};

}  // namespace game
