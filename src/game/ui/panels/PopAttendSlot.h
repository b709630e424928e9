#pragma once

#include "game/Prelude.h"

namespace game {

/// One day's tile in the check-in popup.
class PopAttendSlot : public Sprite {
public:
    enum class State { Past, Today, Future };
    static constexpr int CYCLE_DAYS = 5;

    /// What the day at this position of the cycle brings besides jewels; empty when nothing.
    static std::string_view extraAt(int position);

    explicit PopAttendSlot(int position);

    /// Today's tile flashes, and those to come are dimmed.
    void init(std::int64_t day, int jewels, State state);

private:
    int _position;
    std::shared_ptr<TextField> _dayTxt, _amountTxt;
    std::shared_ptr<Image> _flash;
    Scope _scope;
};

}  // namespace game
