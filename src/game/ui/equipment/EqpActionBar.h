#pragma once

#include "game/ui/equipment/UpgBtn.h"

namespace game {

class SlotNumObj;

/// The inventory's bottom bar: two places for action buttons, and the slot counter.
class EqpActionBar : public Sprite {
public:
    EqpActionBar();

    /// Shows these buttons and hides the others; with none, both places show as empty.
    void offer(std::initializer_list<UpgBtn::Kind> kinds);
    UpgBtn& button(UpgBtn::Kind kind) const { return *_buttons[rules::indexOf(kind)]; }
    SlotNumObj& counter() const { return *_counter; }

private:
    std::array<std::shared_ptr<UpgBtn>, UpgBtn::KINDS.size()> _buttons;
    std::shared_ptr<SlotNumObj> _counter;
    std::shared_ptr<Sprite> _emptyPlaces;
};

}  // namespace game
