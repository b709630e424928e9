/*
 * Lays text out on demand and draws it from cached glyphs rasterised near the screen's scale. A
 * change of text, style or box drops the layout, and the next caller of layout() builds it again.
 * A new colour alone needs no new layout, as it is applied while drawing.
 */
#include "engine/display/TextField.h"

#include <cmath>

#include "engine/text/GlyphCache.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Pixels to the point at which to draw glyphs. Steps of an eighth keep a growing popup from filling the cache.
double rasterScale(const Matrix& m) {
    constexpr double STEPS = 8, LARGEST = 8;
    // Measured along the vertical axis: 1.3 becomes 10.4 eighths, rounds to 10 and gives 1.25. The
    // lower limit also keeps drawGlyphs() from dividing by zero.
    return std::clamp(std::round(std::hypot(m.c, m.d) * STEPS) / STEPS, 1 / STEPS, LARGEST);
}

}  // namespace

TextField::TextField(double width, double height, const TextStyle& style, std::string_view plainText)
    : _box{width, height}, _style(style), _text(StyledText::plain(plainText)) {}

std::string TextField::text() const {
    return encodeUtf8(_text.characters);
}

void TextField::setText(std::string_view plainText) {
    show(StyledText::plain(plainText));
}

void TextField::setHtml(std::string_view markup) {
    show(StyledText::html(markup));
}

void TextField::show(StyledText text) {
    _text = std::move(text);
    _layout.reset();
}

void TextField::setStyle(const TextStyle& style) {
    _style = style;
    _layout.reset();
}

void TextField::setBox(double width, double height) {
    _box = {width, height};
    _layout.reset();
}

const TextLayout& TextField::layout() const {
    if (!_layout) _layout = TextLayout::make(_text, _style, _box);
    return *_layout;
}

Rect TextField::localBounds() const {
    return {0, 0, _box.width, _style.grow ? layout().bounds.bottom() : _box.height};
}

void TextField::draw(DrawList& list, const DrawState& state) {
    if (!state.matrix.apply(layout().bounds).intersects(state.clip)) return;
    // The glow goes first, to lie under all the letters, not only its own.
    if (_style.glow) drawGlyphs(list, state, &*_style.glow);
    drawGlyphs(list, state, nullptr);
}

void TextField::drawGlyphs(DrawList& list, const DrawState& state, const Glow* glow) const {
    const Matrix& m = state.matrix;
    const double scale = rasterScale(m);
    // Close enough to the screen's scale, a glyph is put on whole pixels, unstretched, and stays crisp.
    const bool crisp = m.b == 0 && m.c == 0 && std::abs(m.a / scale - 1) < 0.05 && std::abs(m.d / scale - 1) < 0.05;
    GlyphCache& cache = GlyphCache::getInstance();

    DrawState own = state;
    // The cached glyphs are already larger by the raster scale, so the matrix shrinks them by as
    // much; a crisp one needs no matrix beyond the rounded pen.
    own.matrix = crisp ? Matrix{} : m * Matrix{.a = 1 / scale, .d = 1 / scale};
    if (glow) own.alpha *= glow->alpha;
    for (const TextLayout::Placed& placed : layout().glyphs) {
        const Point pen = m.apply(placed.pen);
        own.matrix.tx = crisp ? std::round(pen.x) : pen.x;
        own.matrix.ty = crisp ? std::round(pen.y) : pen.y;
        // A letter's own colour wins over the style's, and the glow's over both.
        own.tint = state.tint * (glow ? glow->color : placed.color.value_or(_style.color));
        list.add(own, cache.get(placed.glyph, layout().fontSize * scale, glow ? glow->width * scale : 0));
    }
}

}  // namespace engine
