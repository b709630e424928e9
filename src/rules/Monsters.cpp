/*
 * Computes a monster's stamina, attack, pace and loot from its stage, role and skin. Stamina and
 * attack share one growth formula with different coefficients, while loot comes from one of three
 * tables chosen by role. A drop settles its gold, experience and energy first and its chest last.
 * No state is kept, so a result depends on the arguments and on the numbers drawn from the
 * caller's roll, in the order they are drawn.
 */
#include "rules/Monsters.h"

#include <algorithm>
#include <cmath>

#include "rules/Int32.h"

namespace rules {
namespace {

constexpr double VARIANT_SKIN_FACTOR = 1.2;
constexpr double BIG_FACTOR = 1.5;
constexpr double BUFF_FACTOR = 2;

double withSkin(double value, Skin skin) {
    return skin == Skin::B ? std::floor(value * VARIANT_SKIN_FACTOR) : value;
}

/// A stat that grows with every stage and jumps with every tenth.
struct Growth {
    double base;
    double perTenStages;
    double perStage;
    double midBossFactor;
    double bossFactor;

    // The skin's floor comes before the big factor, and the conversion truncates once more. Attack
    // of a big melee monster with skin B at stage 3: 10 + 3 = 13, times 1.2 floors to 15, times
    // 1.5 is 22.5, which gives 22.
    int at(int stage0, Role role, Skin skin, bool big) const {
        double value = base + perTenStages * std::floor(stage0 / 10.0) + perStage * stage0;
        if (!isOrdinary(role)) value *= isMidBoss(role) ? midBossFactor : bossFactor;
        return toInt32(withSkin(value, skin) * (big ? BIG_FACTOR : 1));
    }
};

constexpr Growth STAMINA{200, 100, 10, 4, 11};
constexpr Growth ATTACK{10, 20, 1, 3, 7};

/// A chance that grows with the stage, by at most `maxGain`.
struct Chance {
    double base;
    double perStage;
    double maxGain;

    double at(double stage) const { return base + std::min(perStage * stage, maxGain); }
};

/// An amount that grows evenly with the stage.
struct Amount {
    double base;
    double perStage;

    double at(double stage) const { return base + perStage * stage; }
};

struct Loot {
    Amount gold;
    Amount exp;
    Amount energy;
    Chance anyChest;
    Chance betterChest;
};

constexpr Loot ORDINARY_LOOT{{10, 0.3}, {2, 1}, {0, 0}, {0.04, 0.0001, 0.02}, {0.03, 0.0002, 0.03}};
constexpr Loot MID_BOSS_LOOT{{40, 1}, {8, 2}, {2, 0.1}, {0.2, 0.001, 0.3}, {0.1, 0.002, 0.2}};
constexpr Loot BOSS_LOOT{{200, 5}, {20, 2}, {10, 1}, {1, 0, 0}, {0.005, 0.005, 0.8}};
constexpr Chance BEST_CHEST{0, 0.0005, 0.1};
constexpr int BEST_CHEST_MIN_STAGE = 50;

const Loot& lootOf(Role role) {
    if (isOrdinary(role)) return ORDINARY_LOOT;
    return isMidBoss(role) ? MID_BOSS_LOOT : BOSS_LOOT;
}

std::optional<Chest> rollChest(int stage0, Role role, const DropBoosts& boosts, const Roll& roll) {
    const Loot& loot = lootOf(role);
    if (isBoss(role)) {
        // Below stage 50 the first test fails and no number is drawn for it. The chance is 0.025
        // at stage 50 and stays at 0.1 from stage 200.
        if (stage0 >= BEST_CHEST_MIN_STAGE && roll() < BEST_CHEST.at(stage0)) return Chest::B3;
    } else {
        // The shop boost and the buff do not multiply; the larger one counts. Bosses skip this
        // branch, so neither affects them.
        const double multiplier = std::max(boosts.chestMultiplier, boosts.dropBuff ? BUFF_FACTOR : 0);
        if (roll() >= loot.anyChest.at(stage0) * multiplier) return std::nullopt;
    }
    return roll() < loot.betterChest.at(stage0) ? Chest::B2 : Chest::B1;
}

}  // namespace

int monsterStamina(int stage0, Role role, Skin skin, bool big) {
    return STAMINA.at(stage0, role, skin, big);
}

int monsterAttack(int stage0, Role role, Skin skin, bool big) {
    return ATTACK.at(stage0, role, skin, big);
}

int monsterAttackInterval(Role role) {
    return role == Role::R ? 100 : 120;
}

double monsterWalkSpeed(Role role, const Roll& roll) {
    return isOrdinary(role) ? 3 + roll() : 4;
}

Drop rollDrop(int stage0, Role role, Skin skin, const DropBoosts& boosts, const Roll& roll) {
    const Loot& loot = lootOf(role);
    // Rounds down before the skin and again after it, then doubles: 13.9 becomes 13, skin B makes
    // it 15, and a buff pays 30.
    const auto paid = [skin](double amount, bool buffed) {
        return toInt32(withSkin(std::floor(amount), skin) * (buffed ? BUFF_FACTOR : 1));
    };
    Drop drop;
    drop.gold = paid(loot.gold.at(stage0) * (0.8 + 0.4 * roll()), boosts.goldBuff);
    drop.exp = paid(loot.exp.at(stage0), boosts.expBuff);
    drop.energy = paid(loot.energy.at(stage0), false);
    drop.chest = rollChest(stage0, role, boosts, roll);
    return drop;
}

}  // namespace rules
