#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/picture/Texture.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Glyphs drawn at the screen's real resolution, packed on shelves.
class GlyphCache : public Singleton<GlyphCache> {
public:
    /// A region's `trim` is in pixels from the pen. `size` and `growth` are pixels.
    const Region& get(const Glyph& glyph, double size, double growth);
    /// Starts afresh when the cache has grown large. Only between frames: a draw list points into it.
    void trim();

private:
    Region pack(const GlyphPicture& glyph);

    std::unordered_map<std::uint64_t, Region> _regions;
    std::vector<std::shared_ptr<Texture>> _pages;
    int _penX = 0, _shelfTop = 0, _shelfHeight = 0;
};

}  // namespace engine
