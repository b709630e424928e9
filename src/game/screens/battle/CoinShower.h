#pragma once

#include "game/objects/battle/CoinObj.h"

namespace game {

class BattleScene;

/// Spreads an amount over a few coins, all but the last with the same share. A boss's purse makes twice as many.
std::vector<int> splitIntoCoins(int amount, bool fromBoss);

/// The pool of coins, which grows when it must, so that no loot goes unshown.
class CoinShower {
public:
    explicit CoinShower(BattleScene& scene) : _scene(scene) {}

    void draw();
    /// Only the show: the loot belongs to the player already.
    void makeCoinItem(rules::Price loot, CoinSource source);
    void enterHandler(double speedMul);
    /// Lands them all at once.
    void hideAll();

private:
    CoinObj& addCoin();
    CoinObj& idleCoin();

    BattleScene& _scene;
    std::vector<std::shared_ptr<CoinObj>> _coins;
};

}  // namespace game
