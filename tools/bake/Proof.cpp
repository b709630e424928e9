/*
 * Draws a picture for checking artwork, in the proof's own pixels. One lasting canvas serves for
 * rectangles and captions, while each sprite is painted through a temporary canvas on the same
 * bitmap, so that its transform and operator do not affect later drawing. Things cover each other
 * in the order of the calls, so a panel must come before what stands on it.
 */
#include "Proof.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr engine::Color BACKGROUND = 0x24283A;
constexpr engine::Color PANEL = 0x66788F;
constexpr engine::Color GUIDE = 0x93A5BA;
constexpr double LARGEST_SIDE = 32000;

// Rounds up to at least one pixel, so 10.2 gives 11. The negated comparison also refuses a length
// that is not a number.
int pixels(double length) {
    if (!(length <= LARGEST_SIDE)) fail("the picture would be too large; choose less of it or a smaller zoom");
    return std::max(1, static_cast<int>(std::ceil(length)));
}

Bitmap tinted(Bitmap bitmap, engine::Color color) {
    if (color == engine::Color()) return bitmap;
    for (uint32_t& texel : bitmap.texels) {
        // Scales one channel in place: 200 at a factor of 0.5 becomes 100. Without the clamp, a
        // factor above 1 could spill into the bits of the next channel.
        const auto part = [texel](int shift, double factor) {
            return static_cast<uint32_t>((texel >> shift & 255) * std::clamp(factor, 0.0, 1.0)) << shift;
        };
        texel = part(24, 1) | part(16, color.r) | part(8, color.g) | part(0, color.b);
    }
    return bitmap;
}

}  // namespace

Proof::Proof(double width, double height) : _bitmap(pixels(width), pixels(height)), _canvas(canvasOn(_bitmap)) {
    fill(0, 0, _bitmap.width, _bitmap.height, BACKGROUND);
    cairo_select_font_face(_canvas.get(), "M PLUS 1", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_canvas.get(), 11);
}

void Proof::panel(double x, double y, double width, double height) {
    fill(x, y, width, height, PANEL);
}

void Proof::line(double x, double y, double width, double height) {
    // Whole positions keep a thin line from being blurred over two pixels.
    fill(std::floor(x), std::floor(y), width, height, GUIDE);
}

void Proof::fill(double x, double y, double width, double height, engine::Color color) {
    cairo_set_source_rgb(_canvas.get(), color.r, color.g, color.b);
    cairo_rectangle(_canvas.get(), x, y, width, height);
    cairo_fill(_canvas.get());
}

void Proof::caption(double x, double top, const std::string& text, engine::Color color) {
    cairo_set_source_rgb(_canvas.get(), color.r, color.g, color.b);
    // Cairo places text by its baseline, here 4 pixels above the caption's bottom to leave room
    // for descenders.
    cairo_move_to(_canvas.get(), x, top + CAPTION_HEIGHT - 4);
    cairo_show_text(_canvas.get(), text.c_str());
}

void Proof::sprite(const Sprite& sprite, const cairo_matrix_t& transform, engine::Color color, double alpha,
                   bool additive) {
    // A flattened transform would put cairo in an error state for good.
    if (sprite.bitmap.width == 0 || std::abs(transform.xx * transform.yy - transform.xy * transform.yx) < 1e-5) return;
    Bitmap texels = tinted(sprite.bitmap, color);
    const Canvas canvas = canvasOn(_bitmap);
    cairo_t* cairo = canvas.get();
    // Cairo applies the last of these to a texel first: it is divided by the density, moved by the
    // corner, then transformed. At density 2 with a corner at -10, texel 20 lies at point 0.
    cairo_transform(cairo, &transform);
    cairo_translate(cairo, sprite.corner.x, sprite.corner.y);
    cairo_scale(cairo, 1 / sprite.density, 1 / sprite.density);
    cairo_set_source_surface(cairo, surfaceOf(texels).get(), 0, 0);
    cairo_set_operator(cairo, additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(cairo, alpha);
}

}  // namespace bake
