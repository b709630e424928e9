/*
 * Finds level and progress by searching the cumulative experience table.
 */
#include "rules/UnitLevel.h"

#include <algorithm>

namespace rules {

int raukLevel(int exp) {
    // Experience 100 is still level 1, 101 is level 2; the narrowed range bounds the result.
    const auto end = std::lower_bound(RAUK_EXP_TABLE.begin() + 1, RAUK_EXP_TABLE.end() - 1, exp);
    return static_cast<int>(end - RAUK_EXP_TABLE.begin());
}

double raukLevelProgress(int exp) {
    const auto level = static_cast<std::size_t>(raukLevel(exp));
    const double from = RAUK_EXP_TABLE[level - 1];
    return std::clamp((exp - from) / (RAUK_EXP_TABLE[level] - from), 0.0, 1.0);
}

}  // namespace rules
