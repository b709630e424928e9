/*
 * Finds and draws glyphs with FreeType. `glyph` resolves a character to a font, an index and an
 * advance, trying the other fonts in turn and remembering the answer per requested font;
 * `rasterize` later turns that result into pixels at a given size. A `Glyph` holds a position in
 * the font list, so it has meaning only together with this object.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "engine/core/Embedded.h"
#include "engine/text/FaceGlyphs.h"

namespace engine {
namespace {

FT_Pos toFixed(double pixels) {
    // FreeType measures in 64ths of a pixel: 12.5 becomes 800.
    return std::lround(pixels * 64);
}

/// Replaces the glyph with its outer border, `radius` pixels out.
void grow(FT_Library library, FT_Glyph& glyph, double radius) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was, thinner but still drawable.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// Coverage goes into all four channels alike, which is white with premultiplied alpha. Rows are
// `pitch` bytes apart, which may differ from the width. `top` changes sign because FreeType counts
// it upwards from the baseline and the picture downwards.
GlyphPicture toPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Picture picture = Picture::blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) std::fill_n(picture.at(x, y), 4, bitmap.buffer[y * bitmap.pitch + x]);
    return {std::move(picture), glyph.left, -glyph.top};
}

}  // namespace

Fonts::Fonts() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start the font library");
}

Fonts::~Fonts() {
    // This also releases the faces opened from the library, so they are not closed one by one.
    FT_Done_FreeType(_library);
}

void Fonts::add(std::string_view name, std::string_view bytes, double thicken) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) != 0)
        throw MissingAsset(name);
    _fonts.push_back({std::string(name), face, thicken});
}

int Fonts::find(std::string_view name) const {
    if (name.empty() && !_fonts.empty()) return _default;
    const auto found = std::ranges::find(_fonts, name, &Font::name);
    if (found == _fonts.end()) throw MissingAsset("font " + std::string(name));
    return static_cast<int>(found - _fonts.begin());
}

Glyph Fonts::glyph(int font, char32_t character) {
    auto& known = _fonts[font].glyphs;
    const auto found = known.find(character);
    // Substitutes are remembered too, so a missing character is searched for and recorded only
    // once per requested font.
    return found != known.end() ? found->second : known[character] = lookUp(font, character);
}

Glyph Fonts::lookUp(int font, char32_t character) {
    const int count = static_cast<int>(_fonts.size());
    for (int step = 0; step < count; ++step) {
        // Starts at the requested font and wraps round: of 3 fonts, font 2 is followed by 0 and 1.
        const int candidate = (font + step) % count;
        const FT_Face face = _fonts[candidate].face;
        const unsigned index = drawnGlyph(face, character);
        if (index == 0) continue;
        // `drawnGlyph` has just left the unscaled glyph in the face's slot, so the advance is in
        // font units: 1024 of 2048 units is 0.5 em.
        return {candidate, index, static_cast<double>(face->glyph->advance.x) / face->units_per_EM};
    }
    _missing += character;
    // If even the question mark is missing, the recursion ends with glyph index 0 and no advance.
    return character == U'?' ? Glyph{font} : lookUp(font, U'?');
}

GlyphPicture Fonts::rasterize(const Glyph& glyph, double size, double growth) const {
    const Font& font = _fonts[glyph.font];
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so `size` is the em in pixels.
    if (FT_Set_Char_Size(font.face, 0, toFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(font.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font.face->glyph, &shape) != 0)
        return {};
    // Thickening scales with the size but growth does not: 0.02 em at size 50 is 1 pixel, and a
    // growth of 2 makes the radius 3.
    if (const double radius = growth + font.thicken * size; radius > 0) grow(_library, shape, radius);
    GlyphPicture result;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        result = toPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
    // A successful conversion has already freed the outline and put the bitmap in `shape`; after a
    // failure it still holds the outline. Either way one release is due.
    FT_Done_Glyph(shape);
    return result;
}

}  // namespace engine
