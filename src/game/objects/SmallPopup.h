#pragma once

#include "game/Prelude.h"

namespace game {

/// The frame of a small modal popup in the middle of the stage: a veil, a box and a title. It starts out hidden, and
/// its children are placed from its centre.
class SmallPopup : public Sprite {
public:
    /// Where a lone OK button stands.
    static constexpr Point OK_POS{-85, 75};

    SmallPopup();

    void setTitle(std::string_view plainText) { _title->setText(plainText); }
    /// Shows it, growing from half its size.
    void popIn(Seconds duration, Ease ease);

private:
    std::shared_ptr<TextField> _title;
    Scope _growth;
};

}  // namespace game
