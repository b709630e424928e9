/*
 * Finds the inked part of a bitmap, copies rectangles out of it and encodes it as a PNG in memory.
 * Texels are reached through `row`, and the bitmap itself is left unchanged.
 */
#include "Bitmap.h"

#include <algorithm>
#include <bit>

#include <png.h>

namespace bake {

TexelRect Bitmap::inkBounds() const {
    // The bounds start inside out, so the first inked row sets them, and `right` stays 0 only when
    // there is no ink. `right` and `bottom` are exclusive: ink in columns 2 to 5 gives 2 and 6, so
    // a width of 4.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const uint32_t* line = row(y);
        int first = 0, end = width;
        while (first < end && line[first] == 0) ++first;
        while (first < end && line[end - 1] == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right == 0 ? TexelRect{} : TexelRect{left, top, right - left, bottom - top};
}

bool Bitmap::isOpaque() const {
    // Alpha is the top byte, so only 255 reaches this value. all_of is true of nothing, hence the
    // test for an empty bitmap.
    return !texels.empty() && std::ranges::all_of(texels, [](uint32_t texel) { return texel >= 0xFF000000; });
}

Bitmap Bitmap::cropped(const TexelRect& rect) const {
    Bitmap part(rect.width, rect.height);
    // `rect` must lie within the bitmap, since the rows are copied without a check.
    for (int y = 0; y < rect.height; ++y) std::copy_n(row(rect.y + y) + rect.x, rect.width, part.row(y));
    return part;
}

std::string Bitmap::toPng() const {
    static_assert(std::endian::native == std::endian::little, "rows are handed over as B, G, R, A bytes");
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep bytes, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(bytes), size);
    };
    // The flush function does nothing but must be given: with a null one libpng would flush `file`
    // as a C stream.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The cheapest filter to undo: loading time matters more than size.
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_compression_level(png, 3);
    png_set_compression_buffer_size(png, 1 << 20);
    png_write_info(png, info);
    // Makes libpng swap blue and red in the rows that follow, so it has to precede the first of
    // them.
    png_set_bgr(png);
    for (int y = 0; y < height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(row(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

}  // namespace bake
