#include "game/gameManager/Wallet.h"

#include "rules/Int32.h"

namespace game {
namespace {

int plus(int total, int amount) {
    return rules::wrap32(std::int64_t{total} + amount);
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
    _battleTotals = _totals;
    for (rules::Currency currency : rules::CURRENCIES) batTopInter.showTotal(currency, getTotal(currency), false);
}

void Wallet::incBattleTotal(rules::Currency currency, int amount) {
    int& counter = _battleTotals[rules::indexOf(currency)];
    counter = plus(counter, amount);
    if (auto* bar = _batTopInter.get()) bar->showTotal(currency, counter, true);
}

}  // namespace game
