/*
 * Opens each copied font with FreeType, merges the characters they draw into one ordered set, and
 * writes that set as C++ source, one range to a run. The fonts must already have been copied into
 * `baked`. A character counts as soon as one font draws it.
 */
#include "DrawnCharacters.h"

#include <memory>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Fonts.h"
#include "engine/text/FaceGlyphs.h"

namespace bake {
namespace {

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

/// Every character that the face maps, and has a drawing of.
void addDrawn(FT_Face face, std::set<char32_t>& drawn) {
    FT_UInt index = 0;
    // The end of the character map shows in the index, which becomes zero, and not in the code.
    for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        const auto character = static_cast<char32_t>(code);
        if (engine::drawnGlyph(face, character) != 0) drawn.insert(character);
    }
}

/// Runs of consecutive characters, as lines of a C++ initialiser.
std::string rangesOf(const std::set<char32_t>& drawn) {
    std::string lines;
    for (auto run = drawn.begin(); run != drawn.end();) {
        // The characters 0x41, 0x42, 0x43 and 0x61 give the ranges 0x41 to 0x43 and 0x61 to 0x61;
        // both ends are inclusive.
        auto last = run;
        while (std::next(last) != drawn.end() && *std::next(last) == *last + 1) ++last;
        lines += fmt::format("    {{0x{:X}, 0x{:X}}},\n", static_cast<unsigned>(*run), static_cast<unsigned>(*last));
        run = std::next(last);
    }
    return lines;
}

}  // namespace

void writeDrawnCharacters(const Path& baked, const Path& output) {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) fail("cannot start the font library");
    // Must outlive the faces below, because closing the library also frees the faces that it still
    // has open.
    const Library library(raw, FT_Done_FreeType);

    std::set<char32_t> drawn;
    for (const Path& file : copiedFonts(baked)) {
        // The face reads from these bytes for as long as it is open.
        const std::string bytes = readFile(file);
        FT_Face opened = nullptr;
        if (FT_New_Memory_Face(library.get(), reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                               &opened) != 0)
            fail("{} is no font", file.string());
        const Face face(opened, FT_Done_Face);
        addDrawn(face.get(), drawn);
    }
    writeFile(output, fmt::format(R"(// Made by the baker from the fonts that the game embeds.
#include "rules/DrawnCharacters.h"

namespace rules {{
namespace {{

constexpr CharacterRange RANGES[]{{
{}}};

}}  // namespace

const std::span<const CharacterRange> DRAWN_CHARACTERS{{RANGES}};

}}  // namespace rules
)",
                                  rangesOf(drawn)));
}

}  // namespace bake
