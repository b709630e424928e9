#pragma once

#include <string>

#include "Bitmap.h"

namespace bake {

/// A rectangle in points.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Each of these takes the content of an `<svg>` element.

/// Renders the `view` of the content so that it fills a bitmap of that size.
Bitmap renderSvg(const std::string& content, const Box& view, int width, int height);

/// Roughly where the content draws: clipping and filters are not accounted for.
Box estimateBounds(const std::string& content);

/// Squeezes every `<text fit>` that is wider than it may be.
std::string fitTexts(const std::string& content);

}  // namespace bake
