#pragma once

#include <gmock/gmock.h>

#include "game/gameManager/SaveMgr.h"
#include "support/Battle.h"
#include "support/GameState.h"

namespace test {

using enum game::PlayStatus;
using enum rules::WaveMember;

inline game::BattleSnapshot checkpoint() {
    return game::SaveMgr::getInstance().loadBattleLocal().value();
}

/// A veteran on that stage, with that level of the shop's speed boost.
inline Setup veteran(int stage = 0, int speedLevel = 0) {
    return {.stage = stage, .account = [speedLevel](service::Account& account) {
                makeVeteran(account);
                account.boostLevels[rules::indexOf(rules::SHOP_BUFF_SPEED)] = speedLevel;
            }};
}

/// How many ticks pass until `condition` holds.
inline int ticksUntil(Player& player, const std::function<bool()>& condition) {
    int ticks = -1;
    player.waitUntil("the end of a count", [&] { return ++ticks, condition(); });
    return ticks;
}

}  // namespace test
