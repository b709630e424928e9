#pragma once

#include <array>

namespace rules {

inline constexpr int RAUK_MAX_LV = 99;

/// Entry L is the cumulative experience at which unit level L ends.
inline constexpr auto RAUK_EXP_TABLE = [] {
    std::array<int, RAUK_MAX_LV + 1> table{};
    int level = 0;
    for (int& entry : table) {
        entry = 100 * level + 10 * (level - 1) * level * (level + 1) / 3;
        ++level;
    }
    return table;
}();

/// The unit never holds more experience than this.
inline constexpr int RAUK_MAX_EXP = RAUK_EXP_TABLE.back();

/// The unit level, 1 to 99, that a cumulative experience has reached.
int raukLevel(int exp);

/// How far a cumulative experience has come inside its level, 0 to 1.
double raukLevelProgress(int exp);

}  // namespace rules
