#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Not a power of two, for which software GL would compile its shaders anew.
constexpr int PAGE_SIDE = 1000;
constexpr std::size_t MOST_PAGES = 3;
constexpr int GAP = 2;
/// Sizes are told apart to a quarter of a pixel.
constexpr double STEPS_PER_PIXEL = 4;

}  // namespace

const Region& GlyphCache::get(const Glyph& glyph, double size, double growth) {
    const auto steps = [](double pixels) { return static_cast<std::uint16_t>(std::lround(pixels * STEPS_PER_PIXEL)); };
    const std::uint64_t key = std::uint64_t(glyph.font) << 56 | std::uint64_t{glyph.index} << 32 |
                              std::uint64_t{steps(size)} << 16 | steps(growth);
    const auto [entry, isNew] = _regions.try_emplace(key);
    if (isNew)
        entry->second =
            pack(Fonts::getInstance().rasterize(glyph, steps(size) / STEPS_PER_PIXEL, steps(growth) / STEPS_PER_PIXEL));
    return entry->second;
}

void GlyphCache::trim() {
    if (_pages.size() <= MOST_PAGES) return;
    _regions.clear();
    _pages.clear();
}

Region GlyphCache::pack(const GlyphPicture& glyph) {
    // The region takes in one clear texel all round, so that a scaled glyph has soft edges.
    const int width = glyph.picture.width + GAP, height = glyph.picture.height + GAP;
    if (glyph.picture.rgba.empty() || width > PAGE_SIDE || height > PAGE_SIDE) return {};
    if (_penX + width > PAGE_SIDE) {
        _shelfTop += _shelfHeight;
        _penX = _shelfHeight = 0;
    }
    if (_pages.empty() || _shelfTop + height > PAGE_SIDE) {
        _pages.push_back(Texture::fromPicture(Picture::blank(PAGE_SIDE, PAGE_SIDE)));
        _penX = _shelfTop = _shelfHeight = 0;
    }
    Picture& page = _pages.back()->edit(_shelfTop, _shelfTop + height);
    for (int y = 0; y < glyph.picture.height; ++y)
        std::copy_n(glyph.picture.at(0, y), glyph.picture.width * 4, page.at(_penX + 1, _shelfTop + 1 + y));

    const double w = width, h = height, side = PAGE_SIDE;
    const Region region{
        _pages.back(), {_penX / side, _shelfTop / side, w / side, h / side}, {glyph.left - 1.0, glyph.top - 1.0, w, h}};
    _penX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return region;
}

}  // namespace engine
