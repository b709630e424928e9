#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied texels, laid out as cairo draws them: 0xAARRGGBB.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), texels(size_t(columns) * size_t(rows)) {}

    uint32_t* row(int y) { return texels.data() + std::ptrdiff_t(y) * width; }
    const uint32_t* row(int y) const { return texels.data() + std::ptrdiff_t(y) * width; }
    bool operator==(const Bitmap&) const = default;

    /// The smallest rectangle around all that is not transparent.
    TexelRect inkBounds() const;
    bool isOpaque() const;
    Bitmap cropped(const TexelRect& rect) const;
    /// A PNG file of the texels as they are, still premultiplied.
    std::string toPng() const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;
};

}  // namespace bake
