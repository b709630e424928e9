#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace engine {

/// A single line that the player types into. A touch on it takes the keyboard, and one elsewhere gives it up.
class TextInput : public Sprite {
public:
    TextInput(double width, double height, TextStyle style, std::size_t maxCharacters);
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
    std::u32string _typed;
    std::u32string _draft;
    bool _focused = false;
    std::shared_ptr<TextField> _field;
    std::shared_ptr<Quad> _caret;
    Scope _scope;
    Scope _focusScope;
};

}  // namespace engine
