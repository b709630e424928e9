#pragma once

#include <span>

// The characters that the game's fonts draw. The baker lists them from the font files that the game embeds, so the
// service, which has no fonts, judges a name by the same letters that the game shows.
namespace rules {

/// From `first` to `last`, both included.
struct CharacterRange {
    char32_t first, last;
};

/// In order, and apart from one another. Made at build time.
extern const std::span<const CharacterRange> DRAWN_CHARACTERS;

/// Whether one of the fonts has a drawing of the character.
bool isDrawn(char32_t character);

}  // namespace rules
