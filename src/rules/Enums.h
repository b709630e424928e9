#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace rules {

/// The position of an enumerator, for indexing a table.
template <class Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

/// The enumerator at a position that came from outside, or nothing when it is not below `count`.
template <class Enum>
constexpr std::optional<Enum> enumAt(int index, int count) {
    if (index < 0 || index >= count) return std::nullopt;
    return static_cast<Enum>(index);
}

/// Every enumerator of a set numbered from 0, in order.
template <class Enum, int Count>
constexpr std::array<Enum, Count> allOf() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<Enum>(i);
    return values;
}

}  // namespace rules
