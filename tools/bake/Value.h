#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// What a template expression yields: a number or a word.
class Value {
public:
    Value(double number = 0) : _number(number) {}

    static Value word(std::string text);
    /// An attribute's value: a number if it looks like one, though it is still written out as it was spelt.
    static Value guess(std::string text);

    bool isNumber() const { return _number.has_value(); }
    /// Fails for a word that does not spell a number.
    double number() const;
    std::string text() const;
    bool isTrue() const;
    bool operator==(const Value& other) const;

private:
    std::optional<double> _number;
    std::string _text;
};

std::optional<double> parseNumber(std::string_view text);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

}  // namespace bake
