#include "engine/text/FaceGlyphs.h"

#include <algorithm>
#include <array>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {
namespace {

/// The spaces that the layout sets; the fonts give them an advance and no outline.
constexpr std::array SPACES{U' ', U'\u00A0', U'\u3000'};

}  // namespace

unsigned drawnGlyph(FT_Face face, char32_t character) {
    const unsigned index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return 0;
    const bool drawn = face->glyph->outline.n_points > 0 || std::ranges::find(SPACES, character) != SPACES.end();
    return drawn ? index : 0;
}

}  // namespace engine
