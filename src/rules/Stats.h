#pragma once

#include <optional>

#include "rules/Equipment.h"

namespace rules {

// What the unit gains with each level above the first.
inline constexpr int RAUK_UP_ATT = 10;
inline constexpr int RAUK_UP_DEF = 1;
inline constexpr int RAUK_UP_STA = 100;

/// The weapon's attack without a front part.
inline constexpr int WEAPON_DEFAULT_ATT = 10;

// Frames between attacks at a speed of 100.
inline constexpr int RAUK_ATT_SPEED = 60;
inline constexpr int WEAPON_SPD_GUN = 120;
inline constexpr int WEAPON_SPD_MISS = 360;
inline constexpr int WEAPON_SPD_LASER = 240;

/// What the unit's stats are made of. An empty armour slot is all zeros; the items' stats include their level bonus.
struct UnitBuild {
    int level = 1;
    int attackUpgrade = 0;
    int defenceUpgrade = 0;
    int staminaUpgrade = 0;
    EqpStats head{};
    EqpStats body{};
    EqpStats leg{};
};

/// The unit's fighting values. Speed, critical damage and critical chance are percents around 100.
struct UnitStats {
    int att = 0;
    int def = 0;
    int sta = 0;
    int spd = 0;
    int ctd = 0;
    int ctp = 0;

    /// Frames between auto-attacks.
    int cooltime() const;
    bool operator==(const UnitStats&) const = default;
};

/// One half of the sub-weapon; its stats include the level bonus.
struct WeaponPart {
    EqpCode code{};
    int level = 1;
    EqpStats stats{};
};

/// The fighting values of the joined sub-weapon.
struct WeaponStats {
    WeaponKind kind = WEA_TYPE_GUN;
    int level = 1;
    Grade grade = Grade::D;
    int att = 0;
    int spd = 0;
    int ctd = 0;
    int ctp = 0;

    /// Frames between shots.
    int cooltime() const;
    bool operator==(const WeaponStats&) const = default;
};

UnitStats unitStats(const UnitBuild& build);

/// Joins the two parts. A missing part counts as level 1 and grade D, so it pulls both means down.
WeaponStats weaponStats(const std::optional<WeaponPart>& front, const std::optional<WeaponPart>& back);

}  // namespace rules
