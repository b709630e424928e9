#pragma once

#include "game/Prelude.h"
#include "rules/Currency.h"

namespace game {

class MonAni;

/// Where coins rise from: a killed monster, or else a point of the screen.
struct CoinSource {
    const MonAni* monster = nullptr;
    Point point{};
};

/// A coin that waits its turn, flies to its counter on the top bar and raises the amount shown there.
class CoinObj : public MovieClip {
public:
    /// Monsters stand in `world`.
    explicit CoinObj(const DisplayObject& world);

    /// It starts after `wait` frames.
    void init(rules::Price load, int wait, CoinSource source);
    void enterHandler(double speedMul);
    /// Arrives at once, whether it has started or not.
    void hideNow();
    bool arrived() const { return !_load; }

private:
    void fly(double speedMul);

    const DisplayObject& _world;
    std::optional<rules::Price> _load;
    int _wait = 0;
    /// Followed until it is spawned again.
    const MonAni* _monster = nullptr;
    Point _origin;
    bool _originInWorld = false;
    Scope _flight;
};

}  // namespace game
