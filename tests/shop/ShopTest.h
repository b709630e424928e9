#pragma once

#include <gmock/gmock.h>

#include "support/Cards.h"
#include "support/GameState.h"

namespace test {

using game::Msg;
using enum game::DevTab;
using enum game::ShopTab;
using service::Account;

/// Gold, jewels and energy.
using Totals = std::array<int, 3>;

/// The totals in the game, which must be those on the service.
inline Totals totals(const Player& player) {
    const Account account = player.account();
    const Totals held{data().getGold(), data().getJewel(), data().getEnergy()};
    EXPECT_EQ(held, (Totals{account.gold, account.jewels, account.energy}));
    return held;
}

/// Closes the message box without agreeing to anything, and returns what it said.
inline std::optional<Msg> dismiss(Player& player) {
    player.waitForAnswer().wait(0.5s);
    const std::optional<Msg> shown = message();
    if (shown) player.tap(player.canTap("cancelBtn") ? "cancelBtn" : "okBtn");
    return shown;
}

}  // namespace test
