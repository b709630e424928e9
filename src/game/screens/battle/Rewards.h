#pragma once

#include "game/screens/battle/CoinShower.h"
#include "rules/Monsters.h"

namespace game {

class DropBox;
class Game;
struct BattleState;

/// Pays the player: currencies with their coins, experience, and the supply boxes that wait on the ground for a tap.
class Rewards {
public:
    Rewards(Game& game, const BattleState& state, BattleScene& scene)
        : _game(game), _state(state), _scene(scene), _coins(scene) {}

    void draw();
    void makeMonItem(const rules::Drop& drop, const MonAni& monster);
    /// The loot is the player's at once; the top bar follows as the coins land.
    void pay(rules::Price loot, CoinSource source);
    void enterHandler();
    /// Lands the coins. The boxes that still lie about are lost.
    void hideAllCoinBox();

private:
    void gainExp(int exp);
    void dropBox(rules::Chest chest, double x);
    void pickUp(DropBox& box);

    Game& _game;
    const BattleState& _state;
    BattleScene& _scene;
    CoinShower _coins;
    /// A ring: a new box takes the place of the oldest.
    std::array<std::shared_ptr<DropBox>, 15> _vBox;
    std::size_t _boxIdx = 0;
    Scope _scope;
};

}  // namespace game
