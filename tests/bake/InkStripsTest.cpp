/*
 * Checks that inkStrips splits a bitmap's ink into rectangles that cover all of it, never overlap
 * and take in little empty space. Each strip is marked in one bitmap and erased from the other.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "bake/InkStrips.h"

namespace bake {
namespace {

void fill(Bitmap& bitmap, const TexelRect& rect, uint32_t texel) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) std::fill_n(bitmap.row(y) + rect.x, rect.width, texel);
}

TEST(InkStrips, HoldAllTheInkOnceAndLittleElse) {
    Bitmap skyline(1001, 300), drawn(1001, 300);
    for (const TexelRect& ink : {TexelRect{0, 280, 600, 20}, {96, 0, 64, 300}, {1000, 150, 1, 1}})
        fill(skyline, ink, 1);
    for (const TexelRect& strip : inkStrips(skyline)) {
        // Any ink here would mean that an earlier strip already covers a part of this one.
        EXPECT_EQ(drawn.cropped(strip).inkBounds().width, 0);
        fill(drawn, strip, 1);
        fill(skyline, strip, 0);
    }
    EXPECT_EQ(skyline.inkBounds().width, 0);
    // The ink takes 29921 texels, and the strips may cover up to 60060.
    EXPECT_LT(std::ranges::count(drawn.texels, 1u), 1001 * 300 / 5);
    // A bitmap full of ink gives no strips at all.
    fill(skyline, {0, 0, 1001, 300}, 1);
    EXPECT_TRUE(inkStrips(skyline).empty());
}

}  // namespace
}  // namespace bake
