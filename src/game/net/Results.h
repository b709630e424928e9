#pragma once

#include <variant>
#include <vector>

#include "game/gameManager/EqpData.h"
#include "rules/Currency.h"

// What the web service's answers hand to the screens, read and checked.
namespace game {

/// What one supply chest held: an amount of a currency, or an item that is already in the owned lists.
/// A null item stands for an entry that could not be read.
using BoxReward = std::variant<rules::Price, EqpPtr>;

/// Today's check-in.
struct CheckIn {
    int attendCnt = 0;
    /// The jewels on each tile of the current five days, as many as the service sent.
    std::vector<int> showJewel;
    int attendJewel = 0;
    int evtJewel = 0;
};

}  // namespace game
