#pragma once

namespace game {

/// Which damage number a hit shows; a shove without damage shows `None`.
enum class HitKind { None, Normal, Critical };

/// The outcome of one attack roll.
struct AttackRoll {
    HitKind kind = HitKind::None;
    int value = 0;
};

/// What a hit does to a monster besides hurting it.
struct HitEffect {
    enum Kind {
        None,
        Dash,   ///< Pushes it back, and breaks off its attack.
        Push,   ///< Pushes it back.
        Shock,  ///< Stuns it, unless it is a boss.
        Gun,    ///< Only rings.
    };
    Kind kind = None;
    /// How far a dash or push moves it, in points.
    double distance = 0;
};

/// From 80 % to just under 120 % of `attack`.
int rollDamage(int attack);

/// The odds and the worth of a critical hit.
class Critical {
public:
    Critical() = default;
    /// From the two stats of a unit or weapon: 100 and 100 give a 2 % chance of triple damage.
    Critical(int ctp, int ctd) : _chance((100 + ctp) * 0.0001), _multiplier((200 + ctd) * 0.01) {}

    AttackRoll roll(int damage) const;

private:
    double _chance = 0;
    double _multiplier = 1;
};

}  // namespace game
