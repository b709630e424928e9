/*
 * Parses the input as markup, lays it out in a small box and checks that characters, colours and
 * glyphs agree.
 */
#include "Targets.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "game/Assets.h"

namespace fuzz {

Feed textMarkup() {
    using namespace engine;
    // Done once, before the first layout needs the fonts.
    game::Assets::installFonts();
    return [](std::string_view input) {
        const StyledText text = StyledText::html(input);
        require(text.colors.size() == text.characters.size(), "every character has its colour");
        require(StyledText::html(escapeHtml(input)).characters == decodeUtf8(input), "escaped text shows as it is");

        const TextLayout layout = TextLayout::make(text, {.size = 8, .shrink = true}, {90, 40});
        require(layout.glyphs.size() <= text.characters.size(), "no character is set twice");
        // The sum is finite only if both terms are, so one test covers both.
        require(std::isfinite(layout.bounds.width + layout.bounds.height), "the text has bounds");
    };
}

}  // namespace fuzz
