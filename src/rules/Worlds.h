#pragma once

#include <array>

#include "rules/Enums.h"
#include "rules/MonsterKinds.h"

namespace rules {

/// Forest, volcano, shore, desert and fortress. The five repeat every hundred stages.
enum class World { A, B, C, D, E };
inline constexpr auto WORLDS = allOf<World, 5>();
inline constexpr int STAGES_PER_WORLD = 20;

constexpr char letterOf(World world) {
    return "ABCDE"[indexOf(world)];
}

/// The world of a stage counted from 0.
World worldOf(int stage0);
/// A stage's place in its world, 1 to 20.
int placeOf(int stage0);

/// One kind of monster in a world, and how many of it can be on the field at once.
struct RosterRow {
    Role role;
    int kind;
    int count;
    bool operator==(const RosterRow&) const = default;
};

/// Whether that monster has a shot.
bool shoots(const RosterRow& row);

/// One row for each role, in the order of `Role`.
using Roster = std::array<RosterRow, 6>;
Roster rosterOf(World world);

}  // namespace rules
