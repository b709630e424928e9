#pragma once

#include <string_view>

// What a nickname may be: the game's field and the service's sign-up keep to the same rule.
namespace rules {

inline constexpr int LONGEST_NICK = 12;

/// False for what would break a name on screen: controls, line breaks and the marks that turn text around.
bool mayStandInNick(char32_t c);

/// Well-formed UTF-8 of 1 to LONGEST_NICK characters that may all stand in a nickname, one of them visible.
bool isValidNick(std::string_view utf8);

}  // namespace rules
