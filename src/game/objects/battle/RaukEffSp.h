#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/Prelude.h"

namespace game {

class BattleHost;

/// What can play on the battle unit.
enum class RaukEffect {
    Att01,  ///< The sparks of its two blows.
    Att02,
    Damage01,  ///< The spark of a monster's blow.
    Super,
    Timema,  ///< Its end leaves the battle.
    Meat,
    Levelup,
    AttUp,
    DefUp,
    GoldUp,
    DropUp,
    ExpUp,
    SpeedUp,
    BuffAni,  ///< The aura, which lasts as long as the attack or defence buff.
};

/// The layer of short effects that follows the battle unit.
class RaukEffSp : public Sprite {
public:
    RaukEffSp(const DisplayObject& rauk, BattleHost& inBattle);

    void ani(RaukEffect effect);

    void enterHandler() { setX(_rauk.x()); }
    void setSpeedMul(double speedMul);
    void pauseGame() { setTimeScale(0); }
    void continueGame() { setTimeScale(_speedMul); }

    /// The skeletons that play the effects.
    enum Player { Attack, Damage, Energy, Super, Powerup, Defenceup, ItemStart, ItemBuff, Timema, PLAYER_COUNT };

private:
    void play(Player player, std::string_view animation);
    void onEnd(Player player);
    void setTimeScale(double scale);

    const DisplayObject& _rauk;
    BattleHost& _inBattle;
    std::array<std::shared_ptr<engine::SkeletonAnimation>, PLAYER_COUNT> _players;
    double _speedMul = 1;
    Scope _scope;
};

}  // namespace game
