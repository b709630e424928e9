#pragma once

#include "game/objects/battle/ItemTxtObj.h"

namespace game {

class BattleScene;
class BattleTempo;
class Rewards;
struct BattleState;

/// The airship that crosses a stage while a rewarded video is ready. A tap draws its gift: gold and energy are free,
/// crystals and buffs cost the video.
class SupplyShip {
public:
    SupplyShip(const BattleState& state, BattleScene& scene, BattleTempo& tempo, Rewards& rewards)
        : _state(state), _scene(scene), _tempo(tempo), _rewards(rewards) {}

    /// Decides whether a ship comes in this stage.
    void initItemShip();
    /// One frame of the wait for it.
    void countDown();
    void showItemShip();
    /// One frame of its flight.
    void fly();
    void hideItemShip();
    /// Sends it away, out of the player's reach.
    void outItemShip();
    /// Hands over the gift that was drawn, once.
    void actItemShip();

private:
    void onTap();
    void payOut(Item item);
    void startBuff(Item item);

    const BattleState& _state;
    BattleScene& _scene;
    BattleTempo& _tempo;
    Rewards& _rewards;
    /// Frames of fighting until it comes.
    std::optional<double> _itemShipNum;
    Point _velocity;
    std::optional<Item> _nowItemShipType;
    Handle _tap;
    Scope _flight;
};

}  // namespace game
