/*
 * Walks the layer through a fixed list of offsets and puts it back at the origin afterwards.
 */
#include "game/objects/battle/ShakeAllSp.h"

namespace game {
namespace {

constexpr Point BLOW[] = {{10, 0}, {-4, 4}, {3, -3}, {-3, 0}, {0, 3}, {1, -1}, {-1, 0}};
constexpr Point QUAKE[] = {{0, -20}, {-4, 4}, {10, 0}, {-10, 10}, {10, -10}, {2, 2}, {-2, 0}, {2, -2}, {2, 2},
                           {-2, 0},  {0, -2}, {2, 2},  {-1, -1},  {-1, 1},   {2, 0}, {-2, 0}, {1, -1}, {0, 1}};
constexpr Point FOOTFALL[] = {{0, 4}, {0, 3}, {0, 2}, {0, 1}};
constexpr Point LANDING[] = {{0, 8}, {0, 5}, {0, 2}, {0, -2}, {0, -5}, {0, -4}, {0, -3}, {0, -2}};

struct Pattern {
    std::span<const Point> offsets;
    // For how many steps each offset is held: the 18 offsets of QUAKE at 4 make 72 steps.
    std::size_t stepsEach;
};

Pattern patternOf(Shake kind) {
    switch (kind) {
        case Shake::SHAKE_RD: return {BLOW, 2};
        case Shake::SHAKE_SUPER: return {QUAKE, 4};
        case Shake::SHAKE_WALK: return {FOOTFALL, 1};
        case Shake::SHAKE_DT: break;
    }
    return {LANDING, 1};
}

}  // namespace

void ShakeAllSp::shake(Shake kind) {
    _shakeType = kind;
    _shakeIdx = 0;
}

void ShakeAllSp::enterHandler() {
    if (!_shakeType) return;
    const auto [offsets, stepsEach] = patternOf(*_shakeType);
    // The index can jump past the end if the speed changes midway, so a test for equality would
    // not do.
    if (_shakeIdx >= offsets.size() * stepsEach) {
        _shakeType.reset();
        setPosition(0, 0);
        return;
    }
    setPosition(offsets[_shakeIdx / stepsEach]);
    // From double speed on a shake takes half as long, and a pattern held for one step shows only
    // every other offset.
    _shakeIdx += _speedMul >= 2 ? 2 : 1;
}

}  // namespace game
