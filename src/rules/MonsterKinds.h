#pragma once

namespace rules {

/// What a monster is in its world: melee, ranged, one of two mid-bosses or one of two bosses.
enum class Role { M, R, MB1, MB2, B1, B2 };

/// The variant skin B is a fifth stronger and pays a fifth more.
enum class Skin { A, B };

/// Melee and ranged monsters take their kind id from `MonsterKind`, all others from `BossKind`.
constexpr bool isOrdinary(Role role) {
    return role == Role::M || role == Role::R;
}
constexpr bool isMidBoss(Role role) {
    return role == Role::MB1 || role == Role::MB2;
}
constexpr bool isBoss(Role role) {
    return role == Role::B1 || role == Role::B2;
}

// Kind ids are plain numbers because they also name skeleton data ("MonJson3", "BossJson17"). The two sets overlap.

enum MonsterKind : int {
    MON_MUSHROOM = 1,
    MON_BAT = 2,
    MON_EYE = 3,
    MON_FIRE = 4,
    MON_OCTO = 5,
    MON_SLUG = 6,
    MON_MUMMY = 7,
    MON_ALIEN = 8,
    MON_DOG = 9,
    MON_CIRCLE = 10,
};

enum BossKind : int {
    BOSS_COOKROACH = 2,
    BOSS_CACTUS = 3,
    BOSS_PLANTS = 5,
    BOSS_WASP = 6,
    BOSS_JELLYFISH = 7,
    BOSS_FROG = 8,
    BOSS_KANGAROO = 10,
    BOSS_LUCANIDAE = 11,
    BOSS_MANTIS = 12,
    BOSS_SCOLPION = 13,
    BOSS_ANUBIS = 14,
    BOSS_MECHASPIDER = 15,
    BOSS_COW = 16,
    BOSS_BASILISK = 17,
    BOSS_TIGER = 18,
    BOSS_SHARK = 19,
    BOSS_GOLEM = 20,
    BOSS_KENTAUROS = 21,
    BOSS_TREE = 22,
    BOSS_DEVIL = 23,
};

}  // namespace rules
