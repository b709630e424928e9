/*
 * Maps a stage index to its world and its place there, and lists the monsters of each world.
 * Negative stages count as stage 0.
 */
#include "rules/Worlds.h"

#include <algorithm>

namespace rules {
namespace {

// Matches the longest waves in the pools of Waves.cpp, so a longer wave there needs a higher
// number here.
constexpr int LARGEST_WAVE = 7;

// One row for each World and one column for each Role, both in enum order.
constexpr std::array<std::array<int, 6>, WORLDS.size()> KINDS_BY_ROLE{{
    {MON_MUSHROOM, MON_BAT, BOSS_WASP, BOSS_PLANTS, BOSS_BASILISK, BOSS_TREE},
    {MON_EYE, MON_FIRE, BOSS_COOKROACH, BOSS_KANGAROO, BOSS_LUCANIDAE, BOSS_COW},
    {MON_OCTO, MON_SLUG, BOSS_JELLYFISH, BOSS_FROG, BOSS_SHARK, BOSS_TIGER},
    {MON_MUMMY, MON_ALIEN, BOSS_CACTUS, BOSS_SCOLPION, BOSS_ANUBIS, BOSS_KENTAUROS},
    {MON_DOG, MON_CIRCLE, BOSS_MECHASPIDER, BOSS_MANTIS, BOSS_GOLEM, BOSS_DEVIL},
}};

constexpr std::array SHOOTING_BOSSES{BOSS_BASILISK, BOSS_COW, BOSS_GOLEM, BOSS_DEVIL};

}  // namespace

World worldOf(int stage0) {
    // Stage 45 gives 45 / 20 = 2, world C; stage 100 gives 5, which wraps to world A.
    return WORLDS[static_cast<std::size_t>(std::max(stage0, 0) / STAGES_PER_WORLD) % WORLDS.size()];
}

int placeOf(int stage0) {
    return std::max(stage0, 0) % STAGES_PER_WORLD + 1;
}

bool shoots(const RosterRow& row) {
    return row.role == Role::R || (isBoss(row.role) && std::ranges::count(SHOOTING_BOSSES, row.kind) > 0);
}

Roster rosterOf(World world) {
    Roster roster{};
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const auto role = static_cast<Role>(i);
        roster[i] = {role, KINDS_BY_ROLE.at(indexOf(world))[i], isOrdinary(role) ? LARGEST_WAVE : 1};
    }
    return roster;
}

}  // namespace rules
