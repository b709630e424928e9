/*
 * Finds the fonts in `FONTS` through fontconfig and copies them under fixed names, then finds
 * those copies again by name. `copyFonts` has to run on a folder before `copiedFonts` can succeed
 * there.
 */
#include "Fonts.h"

#include <memory>

#include <fontconfig/fontconfig.h>

namespace bake {
namespace {

// `entry` becomes the copy's name without its extension, and `pattern` is what fontconfig searches
// for.
struct Font {
    const char* entry;
    const char* pattern;
};
constexpr Font FONTS[] = {{"Godo", "NanumSquareRound:style=Bold:weight=200"},
                          {"Verdana", "M PLUS 1:style=Bold:weight=200"}};

/// Lists exact matches only: asking for the best match would quietly give some other font.
Path findFont(const char* name) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        fail("the font \"{}\" is not installed", name);
    }
    // The string belongs to the font set, so it is copied into the path before `fonts` is freed.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

void copyFonts(const Path& out) {
    for (const Font& font : FONTS) {
        const Path file = findFont(font.pattern);
        writeFile(out / (font.entry + file.extension().string()), readFile(file));
    }
}

std::vector<Path> copiedFonts(const Path& out) {
    std::vector<Path> files;
    for (const Font& font : FONTS) {
        const std::vector<Path> copies = filesMatching(out / (font.entry + std::string(".*")));
        // Two copies that differ in extension fail just as a missing one does, since nothing tells
        // which is current.
        if (copies.size() != 1) fail("{} holds no single copy of the font {}", out.string(), font.entry);
        files.push_back(copies.front());
    }
    return files;
}

}  // namespace bake
