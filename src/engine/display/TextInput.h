#pragma once

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

/// A single line that the player types into. A touch on it takes the keyboard, and one elsewhere gives it up.
class TextInput : public Sprite {
public:
    /// Turns the text as typed, composed or set into what the field holds.
    using Fit = std::function<std::u32string(std::u32string_view)>;

    /// A single line of up to so many characters, none of them a control.
    static Fit upTo(std::size_t maxCharacters);

    /// `padding` keeps the letters and the caret that far from the left and right sides.
    TextInput(double width, double height, TextStyle style, Fit fit, double padding = 0);
    ~TextInput() override;

    /// The whole box, padding included, which takes touches as one.
    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;

    /// As it stands on screen, with the syllable that the input method is still composing.
    std::string text() const;
    void setText(std::string_view text);

    void focus();
    void blur();

private:
    std::u32string joined(std::u32string_view more) const;
    void refresh();

    Fit _fit;
    Size _box;
    std::u32string _typed;
    std::u32string _draft;
    bool _focused = false;
    std::shared_ptr<TextField> _field;
    std::shared_ptr<Quad> _caret;
    Scope _scope;
    Scope _focusScope;
};

}  // namespace engine
