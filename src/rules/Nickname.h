#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a nickname may be: the game's entry and the service's sign-up keep to the same rule. A name holds only what the
// game draws: characters that its fonts have (DrawnCharacters.h) and that need no shaping, judged by their Unicode
// properties. It is counted and kept in its composed form (NFC), with half-width forms widened, so that a name typed
// as letters and marks, as Hangul jamo or as half-width katakana is the same name as the one typed whole.
namespace rules {

inline constexpr int LONGEST_NICK = 12;

/// The composed form in which the name is kept, or nothing when it is refused: bytes that are not UTF-8, a character
/// that may not stand in a name, more than LONGEST_NICK characters, or none that draws.
std::optional<std::string> acceptedNick(std::string_view utf8);

/// What an entry holds of the typed text: composed, without the characters that may not stand in a name, and cut to
/// LONGEST_NICK characters. A blank one is left for acceptedNick to refuse. Its cost does not grow with what is typed
/// past a name's length.
std::u32string fitNick(std::u32string_view typed);

}  // namespace rules
