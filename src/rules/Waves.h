#pragma once

#include <vector>

#include "rules/MonsterKinds.h"
#include "rules/Roll.h"

namespace rules {

/// One spawn of a wave. M2 and R2 are the big variants of the melee and ranged monsters.
enum class WaveMember { M1, M2, R1, R2, MB1, MB2, B1, B2 };

/// The members of a wave in spawn order.
using Wave = std::vector<WaveMember>;

Role roleOf(WaveMember member);

constexpr bool isBig(WaveMember member) {
    return member == WaveMember::M2 || member == WaveMember::R2;
}

/// Deals the waves of the stage at `place` (1 to 20) in its world. No wave of a pool is dealt twice.
std::vector<Wave> dealWaves(int place, const Roll& roll);

}  // namespace rules
