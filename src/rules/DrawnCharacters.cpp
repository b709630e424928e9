/*
 * Finds the last range that starts at or before a character, by binary search, and checks its end.
 */
#include "rules/DrawnCharacters.h"

#include <algorithm>

namespace rules {

bool isDrawn(char32_t character) {
    const auto after = std::ranges::upper_bound(DRAWN_CHARACTERS, character, {}, &CharacterRange::first);
    return after != DRAWN_CHARACTERS.begin() && character <= std::prev(after)->last;
}

}  // namespace rules
