#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

/// A single line that the player types into. A touch on it takes the keyboard, and one elsewhere gives it up.
class TextInput : public Sprite {
public:
    /// Tells which characters the field lets in; the others are dropped as they are typed, composed or set.
    using Accepts = bool (*)(char32_t);

    /// By default a single line takes anything but control characters.
    static bool notControl(char32_t c) { return c >= U' ' && c != 0x7F; }

    TextInput(double width, double height, TextStyle style, std::size_t maxCharacters, Accepts accepts = notControl);
    ~TextInput() override;

    /// As it stands on screen, with the syllable that the input method is still composing.
    std::string text() const;
    void setText(std::string_view text);

    void focus();
    void blur();

private:
    std::u32string joined(std::u32string_view more) const;
    void refresh();

    std::size_t _maxCharacters;
    Accepts _accepts;
    std::u32string _typed;
    std::u32string _draft;
    bool _focused = false;
    std::shared_ptr<TextField> _field;
    std::shared_ptr<Quad> _caret;
    Scope _scope;
    Scope _focusScope;
};

}  // namespace engine
