/*
 * Edits one line by keeping the committed text apart from the draft of the input method. Both are
 * joined and passed through the fit for display, and refresh() then moves the caret behind the
 * last letter. While focused, it listens to Runtime and Stage through one scope, which blur()
 * clears at once before it commits the draft.
 */
#include "engine/display/TextInput.h"

#include "engine/display/Stage.h"
#include "engine/host/Runtime.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr double CARET_WIDTH = 1.5;
/// Between the last letter and the caret.
constexpr double CARET_GAP = 1;
/// What the caret takes beyond the letters. It is kept at both ends, so that the letters stay centred.
constexpr double CARET_ROOM = CARET_GAP + CARET_WIDTH;
constexpr Seconds BLINK{0.5};

}  // namespace

TextInput::Fit TextInput::upTo(std::size_t maxCharacters) {
    return [maxCharacters](std::u32string_view text) {
        std::u32string line(text);
        // Erased before the cut, so control characters use up none of the limit: with 3, a tab
        // between a and bcd still leaves abc.
        std::erase_if(line, [](char32_t c) { return c < U' ' || c == 0x7F; });
        return line.substr(0, maxCharacters);
    };
}

TextInput::TextInput(double width, double height, TextStyle style, Fit fit, double padding)
    : _fit(std::move(fit)), _box{width, height} {
    style.wrap = false;
    style.shrink = true;
    // So that a space just typed moves the caret on.
    style.trailingBlanks = true;
    // Taken off at both ends: a box 200 wide with padding 4 leaves 187 for the letters.
    const double inset = padding + CARET_ROOM;
    _field = place<TextField>({inset, 0}, width - 2 * inset, height, style);
    _caret = place<Quad>({0, (height - style.size) / 2}, CARET_WIDTH, style.size, style.color);
    onPhase(_scope, TouchPhase::Began, [this](const Touch&) { focus(); });
    refresh();
}

TextInput::~TextInput() {
    blur();
}

Rect TextInput::localBounds() const {
    return {0, 0, _box.width, _box.height};
}

DisplayObject* TextInput::hitTest(Point local) {
    // Passes over Sprite's search, which could give the touch to the letters or the caret.
    return DisplayObject::hitTest(local);
}

std::u32string TextInput::joined(std::u32string_view more) const {
    return _fit(_typed + std::u32string(more));
}

std::string TextInput::text() const {
    return encodeUtf8(joined(_draft));
}

void TextInput::setText(std::string_view text) {
    // Emptied first, as joined() puts it in front of the new text.
    _typed.clear();
    _draft.clear();
    _typed = joined(decodeUtf8(text));
    refresh();
}

void TextInput::focus() {
    if (_focused) return;
    _focused = true;
    Runtime& runtime = Runtime::getInstance();
    // Host reads this rectangle in stage points and turns text input on.
    runtime.typingAt = boundsIn(nullptr);
    runtime.onTyped.connect(_focusScope, [this](std::string_view more) { setText(encodeUtf8(_typed).append(more)); });
    runtime.onComposing.connect(_focusScope, [this](std::string_view draft) {
        _draft = decodeUtf8(draft);
        refresh();
    });
    runtime.onErase.connect(_focusScope, [this] {
        // While there is a draft, the key is the input method's.
        if (_draft.empty() && !_typed.empty()) _typed.pop_back();
        refresh();
    });
    runtime.onEnter.connect(_focusScope, [this] { blur(); });
    Stage::getInstance().onAnyPress.connect(_focusScope, [this](const Touch& touch) {
        if (!reachableAt(touch.position)) blur();
    });
    _focusScope.every(BLINK, [this] { _caret->setVisible(!_caret->visible()); });
    refresh();
}

void TextInput::blur() {
    if (!_focused) return;
    _focused = false;
    _focusScope.clear();
    Runtime::getInstance().typingAt.reset();
    // Keeps the unfinished syllable: ab with a draft of c goes to the fit as abc.
    _typed = joined(_draft);
    _draft.clear();
    _caret->setVisible(false);
}

void TextInput::refresh() {
    _field->setText(text());
    const Rect letters = _field->layout().bounds;
    // Without letters the alignment places the caret: in a field 100 wide, a value of 1 gives 50
    // and 2 gives 100.
    const double start = _field->localBounds().width * static_cast<int>(_field->style().align) / 2;
    _caret->setX(_field->x() + (letters.empty() ? start : letters.right() + CARET_GAP));
    _caret->setVisible(_focused);
}

}  // namespace engine
