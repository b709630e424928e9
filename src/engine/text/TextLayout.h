#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A rim of colour around the letters.
struct Glow {
    Color color = 0x000000;
    /// In points.
    double width = 1.5;
    double alpha = 1;
};

/// How a text looks and fills its box. The installed fonts are bold already.
struct TextStyle {
    double size = 12;
    Color color = 0xFFFFFF;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    /// Makes the letters smaller until the text fits the box.
    bool shrink = false;
    /// Makes the box as high as the text.
    bool grow = false;
    /// False keeps each paragraph on one line.
    bool wrap = true;
    /// Counts the blanks at the end of a line as part of it, as a field being typed into must to show where the next
    /// letter goes: they then take room, are centred with the rest and are inside `TextLayout::bounds`.
    bool trailingBlanks = false;
    std::optional<Glow> glow;
    /// A literal; "" is the default font.
    std::string_view font;
    /// Extra space between lines, in points.
    double lineGap = 0;
};

/// A text broken into lines and set in a box.
struct TextLayout {
    struct Placed {
        Glyph glyph;
        /// On the baseline.
        Point pen;
        std::optional<Color> color;
    };

    static TextLayout make(const StyledText& text, const TextStyle& style, Size box);

    std::vector<Placed> glyphs;
    /// After shrinking.
    double fontSize = 0;
    int lineCount = 0;
    Rect bounds;
    bool overflows = false;
};

}  // namespace engine
