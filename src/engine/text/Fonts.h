#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/picture/Picture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct Glyph {
    int font = 0;
    unsigned index = 0;
    /// In ems.
    double advance = 0;
};

/// White pixels, and where their top left corner lies from the pen.
struct GlyphPicture {
    Picture picture;
    int left = 0;
    int top = 0;
};

/// The installed fonts. Each is the fallback of the others.
class Fonts : public Singleton<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// `bytes` must outlive the run. `thicken`, in ems, makes up for a face that is too light.
    void add(std::string_view name, std::string_view bytes, double thicken = 0);
    /// The font of a text whose style names none.
    void setDefault(std::string_view name) { _default = find(name); }
    /// Throws `MissingAsset`; "" is the default font.
    int find(std::string_view name) const;

    /// A character that no font has shows as a question mark.
    Glyph glyph(int font, char32_t character);
    /// The characters that were asked for and that no font has.
    const std::u32string& missingCharacters() const { return _missing; }

    /// Draws a glyph `size` pixels to the em, grown by `growth` pixels all round.
    GlyphPicture rasterize(const Glyph& glyph, double size, double growth) const;

private:
    struct Font {
        std::string name;
        FT_FaceRec_* face;
        double thicken;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    Glyph lookUp(int font, char32_t character);

    FT_LibraryRec_* _library = nullptr;
    std::vector<Font> _fonts;
    int _default = 0;
    std::u32string _missing;
};

}  // namespace engine
