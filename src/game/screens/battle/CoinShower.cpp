/*
 * Shows loot as coins and keeps the coins for reuse. makeCoinItem() splits the amount, takes one
 * idle coin for each share and gives it a start delay. enterHandler() then steps the whole pool at
 * the battle's speed.
 */
#include "game/screens/battle/CoinShower.h"

#include "game/objects/ani/MonAni.h"
#include "game/screens/battle/BattleScene.h"

namespace game {
namespace {

constexpr int POOL_SIZE = 35;
/// In frames: the time that a monster takes to fall, and the gap between two coins.
constexpr int KILL_WAIT = 40;
constexpr int COIN_GAP = 5;

}  // namespace

std::vector<int> splitIntoCoins(int amount, bool fromBoss) {
    // The doubling for a boss applies above 50 only. A boss's 503 makes 4 * 2 = 8 coins: seven of
    // 62, and a last one of 69 with the remainder of 7.
    const int count = amount <= 50 ? 2 : (amount <= 500 ? 3 : 4) * (fromBoss ? 2 : 1);
    std::vector<int> shares(count, amount / count);
    shares.back() += amount % count;
    return shares;
}

void CoinShower::draw() {
    for (int i = 0; i < POOL_SIZE; ++i) addCoin();
}

CoinObj& CoinShower::addCoin() {
    // The reference is to the coin itself, not to its slot, so it stays good when the vector
    // grows.
    return *_coins.emplace_back(_scene.coinSp->add<CoinObj>(*_scene.charSp));
}

CoinObj& CoinShower::idleCoin() {
    const auto idle = std::ranges::find_if(_coins, &CoinObj::arrived);
    return idle != _coins.end() ? **idle : addCoin();
}

void CoinShower::makeCoinItem(rules::Price loot, CoinSource source) {
    // A monster's coins start after 40, 45, 50 frames and so on, others after 0, 5, 10.
    int wait = source.monster ? KILL_WAIT : 0;
    for (int share : splitIntoCoins(loot.amount, source.monster && rules::isBoss(source.monster->type()))) {
        idleCoin().init({loot.currency, share}, wait, source);
        wait += COIN_GAP;
    }
}

void CoinShower::enterHandler(double speedMul) {
    for (const auto& coin : _coins) coin->enterHandler(speedMul);
}

void CoinShower::hideAll() {
    for (const auto& coin : _coins) coin->hideNow();
}

}  // namespace game
