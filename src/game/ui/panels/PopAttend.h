#pragma once

#include "game/net/Results.h"
#include "game/ui/panels/Popup.h"

namespace game {

class PopAttendSlot;

/// Tells what today's check-in brought, on the tiles of the current five days. It changes nothing itself.
class PopAttend : public Popup {
public:
    PopAttend();

    void init(const CheckIn& checkIn);

private:
    std::vector<std::shared_ptr<PopAttendSlot>> _slots;
    std::shared_ptr<TextField> _descTxt;
};

}  // namespace game
