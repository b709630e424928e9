#pragma once

#include "game/Prelude.h"

namespace game {

/// The used-over-total slot counter, with a plus button for more slots.
class SlotNumObj : public Sprite {
public:
    enum class Kind { Big, Small };

    explicit SlotNumObj(Kind kind = Kind::Big);

    /// Arms the plus button; the callback replaces any earlier one.
    void init(std::function<void()> onPlus);
    /// Disarms it.
    void hide() { _armed.clear(); }
    void updateSlotNum(std::string_view text) { _counter->setText(text); }

private:
    std::shared_ptr<TextField> _counter;
    std::shared_ptr<Button> _plus;
    Scope _armed;
};

}  // namespace game
