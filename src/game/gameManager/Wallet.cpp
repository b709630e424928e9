/*
 * Holds the real totals and a second set of counters that the battle bar displays. `initBattle`
 * copies the totals into the counters; after that, loot raises the totals through the `inc`
 * methods and `incBattleTotal` raises only the counters. A bar that is absent is skipped, and the
 * amounts are stored all the same.
 */
#include "game/gameManager/Wallet.h"

#include <algorithm>
#include <limits>

#include "rules/Int32.h"

namespace game {
namespace {

/// Stops at the largest total: one that wrapped would be a debt, and the service would refuse every checkpoint.
int plus(int total, int amount) {
    // The sum is made in 64 bits so that it can be capped before it is narrowed: 2147483600 plus
    // 100 gives 2147483647.
    return rules::wrap32(std::min<std::int64_t>(std::int64_t{total} + amount, std::numeric_limits<int>::max()));
}

}  // namespace

void Wallet::setTotal(rules::Currency currency, int amount, bool animate) {
    loadTotal(currency, amount);
    if (auto* bar = topInter()) bar->showTotal(currency, amount, animate);
}

void Wallet::incGold(int amount, bool animate) {
    setGold(plus(getGold(), amount), animate);
}

void Wallet::incJewel(int amount) {
    loadTotal(Jewel, plus(getJewel(), amount));
}

void Wallet::incEnergy(int amount) {
    loadTotal(Energy, plus(getEnergy(), amount));
}

void Wallet::initBattle(engine::Scope& visit, BattleTotalsView& batTopInter) {
    _batTopInter.lend(visit, batTopInter);
    // Must come before any `incBattleTotal` of this battle, or the counters would continue from
    // the previous one.
    _battleTotals = _totals;
    for (rules::Currency currency : rules::CURRENCIES) batTopInter.showTotal(currency, getTotal(currency), false);
}

void Wallet::incBattleTotal(rules::Currency currency, int amount) {
    int& counter = _battleTotals[rules::indexOf(currency)];
    counter = plus(counter, amount);
    if (auto* bar = _batTopInter.get()) bar->showTotal(currency, counter, true);
}

}  // namespace game
