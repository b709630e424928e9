#pragma once

#include <optional>

#include "rules/Chests.h"
#include "rules/MonsterKinds.h"
#include "rules/Roll.h"

// `stage0` is the full stage index, so monsters keep growing when the worlds repeat.
namespace rules {

int monsterStamina(int stage0, Role role, Skin skin, bool big);
int monsterAttack(int stage0, Role role, Skin skin, bool big);
/// Frames between attacks.
int monsterAttackInterval(Role role);
/// Points walked per frame at battle speed 1.
double monsterWalkSpeed(Role role, const Roll& roll);

/// What a killed monster leaves behind.
struct Drop {
    int gold = 0;
    int jewel = 0;  ///< No kill pays jewels; the supply ship does.
    int energy = 0;
    int exp = 0;
    std::optional<Chest> chest;
    bool operator==(const Drop&) const = default;
};

/// What raises the drops at the moment of a kill.
struct DropBoosts {
    double chestMultiplier = 1;  ///< From the shop's chest boost.
    bool dropBuff = false;
    bool goldBuff = false;
    bool expBuff = false;
};

Drop rollDrop(int stage0, Role role, Skin skin, const DropBoosts& boosts, const Roll& roll);

}  // namespace rules
