#pragma once

#include "game/ui/TopStrip.h"

namespace game {

/// A short warning strip that slides in from the top edge.
class TopWarnBar : public TopStrip {
public:
    enum class Kind { NOT_ENOUGH_BOX };
    using enum Kind;

    TopWarnBar();

    /// Shows the warning at once; a strip that is showing starts over.
    void init(Kind kind);

private:
    std::shared_ptr<TextField> _text;
};

}  // namespace game
