/*
 * Keeps the result of an expression as an optional number beside a text and converts between the
 * two on demand. A computed number has an empty text, a word has no number, and a guessed value
 * can hold both: its text is then what gets written, while its number decides truth and comparison
 * with other numbers. parseNumber settles for all of them what counts as a number.
 */
#include "Value.h"

#include <charconv>
#include <cmath>

#include "Files.h"

namespace bake {

Value Value::word(std::string text) {
    Value value;
    value._number.reset();
    value._text = std::move(text);
    return value;
}

Value Value::guess(std::string text) {
    Value value = word(std::move(text));
    value._number = parseNumber(value._text);
    return value;
}

double Value::number() const {
    const auto number = _number ? _number : parseNumber(_text);
    if (!number) fail("'{}' is not a number", _text);
    return *number;
}

std::string Value::text() const {
    if (!_number || !_text.empty()) return _text;
    if (!std::isfinite(*_number)) fail("the result is not a finite number");
    std::string text = fmt::format("{:.4f}", *_number);
    // Trims 1.5000 to 1.5 and 2.0000 to "2." and then 2. A tiny negative such as -0.00001 ends up
    // as "-0", which is written as 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

bool Value::isTrue() const {
    return _number ? *_number != 0 : !_text.empty() && _text != "false";
}

bool Value::operator==(const Value& other) const {
    return isNumber() && other.isNumber() ? _number == other._number : text() == other.text();
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Leftover characters mean failure, so "3px" is no number although it starts with one.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // After the last piece `end` is npos: substr then takes the rest, and the next search
        // finds nothing, which ends the loop.
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace bake
