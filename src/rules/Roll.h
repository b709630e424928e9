#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>

namespace rules {

/// A source of uniform numbers in [0, 1). The rules own no randomness; the caller lends it.
using Roll = std::function<double()>;

/// A uniform position in a list of `size` elements, which must not be empty.
inline std::size_t rollIndex(std::size_t size, const Roll& roll) {
    return static_cast<std::size_t>(roll() * static_cast<double>(size));
}

/// Mixes a list in place by swapping as many random pairs as it has elements.
template <class List>
void shuffle(List& list, const Roll& roll) {
    const std::size_t size = std::size(list);
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t a = rollIndex(size, roll);
        const std::size_t b = rollIndex(size, roll);
        using std::swap;
        if (a != b) swap(list[a], list[b]);
    }
}

}  // namespace rules
