#include "InkStrips.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int NARROWEST_BITMAP = 192;
constexpr int COLUMN_WIDTH = 8;
/// A rasteriser shades whole blocks of pixels along every edge, so a strip costs as if it were this much larger.
constexpr int EDGE_COST = 8;
constexpr double WORTHWHILE_SHARE = 0.96;

int costOf(const TexelRect& strip) {
    return strip.height == 0 ? 0 : (strip.width + EDGE_COST) * (strip.height + EDGE_COST);
}

/// The rows that hold ink in the column at `x`, with a texel to spare on every side for filtering.
TexelRect columnAt(const Bitmap& bitmap, int x) {
    const int width = std::min(COLUMN_WIDTH, bitmap.width - x);
    const int left = std::max(x - 1, 0), right = std::min(x + width + 1, bitmap.width);
    const TexelRect ink = bitmap.cropped({left, 0, right - left, bitmap.height}).inkBounds();
    if (ink.height == 0) return {};
    const int top = std::max(ink.y - 1, 0), bottom = std::min(ink.y + ink.height + 1, bitmap.height);
    return {x, top, width, bottom - top};
}

TexelRect joined(const TexelRect& left, const TexelRect& right) {
    if (left.height == 0 || right.height == 0) return left.height == 0 ? right : left;
    const int top = std::min(left.y, right.y), bottom = std::max(left.y + left.height, right.y + right.height);
    return {left.x, top, right.x + right.width - left.x, bottom - top};
}

/// The cheapest way to cover the first so many columns: `last`, after the cheapest way for `before` columns.
struct Cover {
    int cost = 0;
    size_t before = 0;
    TexelRect last;
};

}  // namespace

std::vector<TexelRect> inkStrips(const Bitmap& bitmap) {
    if (bitmap.width < NARROWEST_BITMAP) return {};
    std::vector<TexelRect> columns;
    std::vector<Cover> covers(1);
    for (int x = 0; x < bitmap.width; x += COLUMN_WIDTH) {
        columns.push_back(columnAt(bitmap, x));
        Cover best{INT32_MAX, 0, {}};
        TexelRect last;
        for (size_t first = columns.size(); first-- > 0;) {
            last = joined(columns[first], last);
            if (const int cost = covers[first].cost + costOf(last); cost < best.cost) best = {cost, first, last};
        }
        covers.push_back(best);
    }
    if (covers.back().cost > WORTHWHILE_SHARE * costOf({0, 0, bitmap.width, bitmap.height})) return {};

    std::vector<TexelRect> strips;
    for (size_t count = columns.size(); count > 0; count = covers[count].before)
        if (covers[count].last.height > 0) strips.push_back(covers[count].last);
    return strips;
}

}  // namespace bake
