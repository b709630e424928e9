/*
 * Turns drawings into trimmed sprites. `renderAll` picks the first of each set of equal drawings
 * and hands those to `render` in parallel, which asks the cache for a packed string under the
 * drawing's fingerprint and supplies the function that makes one. A packed string is a `Header`
 * followed by zlib data; `pack` writes it and `unpack` reads it, for fresh and cached sprites
 * alike. Pictures have a fixed size, while pieces are rendered with growing margins until their
 * ink fits.
 */
#include "Sprite.h"

#include <cmath>
#include <cstring>
#include <map>

#include <zlib.h>

#include "Parallel.h"
#include "Svg.h"

namespace bake {
namespace {

/// Points left around a piece's estimated bounds at the first try.
constexpr double FIRST_MARGIN = 12;

/// What the cache holds of a sprite, ahead of its compressed texels.
struct Header {
    // Once packed, it counts in texels from the picture's top left or the piece's pivot, so x and
    // y of a piece may be negative.
    TexelRect rect;
    int opaque = 0;
};

int texelsFor(double points, double density) {
    // The small allowance absorbs rounding noise: 100 points at density 1.1 come to
    // 110.00000000000001 and must give 110 texels, not 111. The negated test below also rejects
    // NaN.
    const double texels = std::ceil(points * density - 1e-6);
    if (!(texels >= 1 && texels <= 2 * TALLEST_PAGE)) fail("it would be {} texels across", texels);
    return static_cast<int>(texels);
}

/// One transparent texel stays around the ink, so that edges are smooth when the sprite turns or grows.
TexelRect keptRect(const Bitmap& bitmap) {
    const TexelRect ink = bitmap.inkBounds();
    if (ink.width == 0) return {};
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    return {left, top, std::min(ink.x + ink.width + 1, bitmap.width) - left,
            std::min(ink.y + ink.height + 1, bitmap.height) - top};
}

/// Trims a bitmap whose corner is `left`, `top` texels from the reference point, and compresses it.
std::string pack(const Bitmap& whole, int left, int top) {
    Header header{keptRect(whole), whole.isOpaque()};
    const Bitmap kept = whole.cropped(header.rect);
    // Shifted only after the crop, which needs the rectangle in the bitmap's own coordinates.
    header.rect.x += left;
    header.rect.y += top;
    uLongf size = compressBound(kept.texels.size() * 4);
    std::string packed(sizeof header + size, '\0');
    std::memcpy(packed.data(), &header, sizeof header);
    compress2(reinterpret_cast<Bytef*>(packed.data() + sizeof header), &size,
              reinterpret_cast<const Bytef*>(kept.texels.data()), kept.texels.size() * 4, Z_BEST_SPEED);
    packed.resize(sizeof header + size);
    return packed;
}

Sprite unpack(const std::string& packed, const Drawing& drawing) {
    Header header;
    if (packed.size() < sizeof header) fail("its copy in the cache is damaged");
    std::memcpy(&header, packed.data(), sizeof header);
    const auto [x, y, width, height] = header.rect;
    const double density = drawing.density;
    Sprite sprite{Bitmap(width, height),
                  density,
                  {x / density, y / density},
                  drawing.size.value_or(Pair{width / density, height / density}),
                  header.opaque != 0};
    uLongf size = sprite.bitmap.texels.size() * 4;
    if (size > 0 && uncompress(reinterpret_cast<Bytef*>(sprite.bitmap.texels.data()), &size,
                               reinterpret_cast<const Bytef*>(packed.data() + sizeof header),
                               packed.size() - sizeof header) != Z_OK) {
        fail("its copy in the cache is damaged");
    }
    return sprite;
}

std::string renderPicture(const std::string& svg, const Drawing& drawing) {
    const auto [width, height] = *drawing.size;
    const Box view = {-drawing.origin.x, -drawing.origin.y, width, height};
    return pack(renderSvg(svg, view, texelsFor(width, drawing.density), texelsFor(height, drawing.density)), 0, 0);
}

/// Blurs reach beyond the estimate, so the margin grows until the ink keeps clear of every edge.
std::string renderPiece(const std::string& svg, double density) {
    const Box bounds = estimateBounds(svg);
    // At densities of 1/6 and more the margins run 12, 36, 108 and so on; below that the first one
    // is 2 texels. Ink that reaches an edge at every size ends in the failure of `texelsFor`.
    for (double margin = std::max(FIRST_MARGIN, 2 / density);; margin *= 3) {
        const int width = texelsFor(bounds.width + 2 * margin, density);
        const int height = texelsFor(bounds.height + 2 * margin, density);
        // Rounded to whole texels so that the pivot falls on a texel boundary: -17.4 becomes -18,
        // and at density 2 the view starts at -9.
        const int left = static_cast<int>(std::floor((bounds.x - margin) * density));
        const int top = static_cast<int>(std::floor((bounds.y - margin) * density));
        const Box view = {left / density, top / density, width / density, height / density};
        const Bitmap bitmap = renderSvg(svg, view, width, height);
        const TexelRect ink = bitmap.inkBounds();
        const bool clear = ink.x > 0 && ink.y > 0 && ink.x + ink.width < width && ink.y + ink.height < height;
        if (clear || ink.width == 0) return pack(bitmap, left, top);
    }
}

// Whatever changes the texels must be part of this key, or the cache would return an outdated
// copy. Name and file are left out, so equal drawings share one.
std::string fingerprint(const Drawing& drawing) {
    const Pair size = drawing.size.value_or(Pair{});
    return fmt::format("{} {} {} {} {} {}", digest(drawing.svg), drawing.density, size.x, size.y, drawing.origin.x,
                       drawing.origin.y);
}

Sprite render(const Drawing& drawing, const Cache& cache) {
    const auto make = [&] {
        if (drawing.density <= 0) fail("`density` must be above 0");
        const std::string svg = fitTexts(drawing.svg);
        return drawing.size ? renderPicture(svg, drawing) : renderPiece(svg, drawing.density);
    };
    return within(drawing.file + ": " + drawing.name,
                  [&] { return unpack(cache.obtain(fingerprint(drawing), make), drawing); });
}

}  // namespace

// Meant for pictures, whose corner is never negative. Rounding undoes the division by the density
// in `unpack`.
Bitmap Sprite::untrimmed() const {
    Bitmap whole(texelsFor(frame.x, density), texelsFor(frame.y, density));
    const long left = std::lround(corner.x * density);
    const int top = static_cast<int>(std::lround(corner.y * density));
    for (int y = 0; y < bitmap.height; ++y) std::copy_n(bitmap.row(y), bitmap.width, whole.row(top + y) + left);
    return whole;
}

std::vector<Sprite> renderAll(const std::vector<Drawing>& drawings, const Cache& cache) {
    std::map<std::string, size_t> firstWith;
    std::vector<size_t> firstEqual;
    // Drawings A, B, A give 0, 1, 0: each entry is the index of the first equal drawing.
    for (const Drawing& drawing : drawings) {
        firstEqual.push_back(firstWith.try_emplace(fingerprint(drawing), firstEqual.size()).first->second);
    }
    std::vector<Sprite> sprites(drawings.size());
    inParallel(drawings.size(), [&](size_t i) {
        // Each task writes only its own element of a vector that no longer grows, and the copies
        // below follow once the originals are rendered.
        if (firstEqual[i] == i) sprites[i] = render(drawings[i], cache);
    });
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (firstEqual[i] != i) sprites[i] = sprites[firstEqual[i]];
    }
    return sprites;
}

}  // namespace bake
