#pragma once

#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in a box, drawn sharp at the screen's resolution:
/// `place<TextField>({x, y}, 200, 30, TextStyle{.size = 16, .shrink = true}, "Hello")`.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, const TextStyle& style, std::string_view plainText = {});

    /// What it shows, without markup.
    std::string text() const;
    void setText(std::string_view plainText);
    /// Outside text must go through `escapeHtml` first.
    void setHtml(std::string_view markup);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setColor(Color color) { _style.color = color; }
    void setBox(double width, double height);

    /// The lines as set: their bounds, the size after shrinking, whether they overflow the box.
    const TextLayout& layout() const;
    Rect localBounds() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    void show(StyledText text);
    void drawGlyphs(DrawList& list, const DrawState& state, const Glow* glow) const;

    Size _box;
    TextStyle _style;
    StyledText _text;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace engine
