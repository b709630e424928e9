/*
 * Converts chests to and from their ids, alone or joined by commas; parsing compares against idOf,
 * so both directions share one spelling.
 */
#include "rules/Chests.h"

#include <algorithm>

namespace rules {

std::string idOf(Chest chest) {
    // The braces make a text of two characters; parentheses would read 'b' as a repeat count.
    return {'b', static_cast<char>('0' + static_cast<int>(chest))};
}

std::optional<Chest> parseChest(std::string_view id) {
    for (Chest chest : {Chest::B1, Chest::B2, Chest::B3})
        if (idOf(chest) == id) return chest;
    return std::nullopt;
}

std::string joinChests(std::span<const Chest> chests) {
    std::string joined;
    for (Chest chest : chests) {
        if (!joined.empty()) joined += ',';
        joined += idOf(chest);
    }
    return joined;
}

std::vector<Chest> splitChests(std::string_view joined) {
    std::vector<Chest> chests;
    for (std::size_t from = 0; from < joined.size();) {
        const std::size_t to = std::min(joined.find(',', from), joined.size());
        if (const auto chest = parseChest(joined.substr(from, to - from))) chests.push_back(*chest);
        // Steps over the comma, or past the end after the last piece. "b1,,x,b3" gives B1 and B3.
        from = to + 1;
    }
    return chests;
}

}  // namespace rules
