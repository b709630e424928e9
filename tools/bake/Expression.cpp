/*
 * Computes the expressions that templates write between braces, by recursive descent and without a
 * syntax tree. `choice` reads a ternary, `binary` climbs through the operator levels, `operand`
 * and `named` read the leaves, and each returns a value once its text is consumed. They share the
 * unread text, `_rest`, which shrinks from the front. Names are looked up through linked scopes,
 * and `substitute` and `attributeValue` apply the evaluator to text that contains expressions.
 */
#include "Expression.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "Files.h"
#include "Functions.h"

namespace bake {
namespace {

struct Operator {
    std::string_view sign;
    int level;
    Value (*apply)(const Value&, const Value&);
};

// Loosest binding first: `binary` parses a level by asking for the next one, and `OPERAND` ends
// that recursion. Its test `level <= AND` relies on this order too.
enum Level { OR, AND, COMPARISON, SUM, PRODUCT, OPERAND };

Value add(const Value& a, const Value& b) {
    return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : Value::word(a.text() + b.text());
}

/// Takes the sign of the divisor, so that a phase wraps the same way on both sides of zero.
Value modulo(const Value& a, const Value& b) {
    // For example, -30 % 360 is -30 - 360 * floor(-0.083), which gives 330, where `std::fmod`
    // would give -30.
    return a.number() - b.number() * std::floor(a.number() / b.number());
}

using V = const Value&;
// Signs are tried from the top and match as prefixes, so `<=` must come before `<`; otherwise `a
// <= b` would be split after `<` and fail on the `=`.
constexpr Operator OPERATORS[] = {
    {"or", OR, [](V a, V b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"and", AND, [](V a, V b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", COMPARISON, [](V a, V b) -> Value { return a == b; }},
    {"!=", COMPARISON, [](V a, V b) -> Value { return a != b; }},
    {"<=", COMPARISON, [](V a, V b) -> Value { return a.number() <= b.number(); }},
    {">=", COMPARISON, [](V a, V b) -> Value { return a.number() >= b.number(); }},
    {"<", COMPARISON, [](V a, V b) -> Value { return a.number() < b.number(); }},
    {">", COMPARISON, [](V a, V b) -> Value { return a.number() > b.number(); }},
    {"+", SUM, add},
    {"-", SUM, [](V a, V b) -> Value { return a.number() - b.number(); }},
    {"*", PRODUCT, [](V a, V b) -> Value { return a.number() * b.number(); }},
    {"/", PRODUCT, [](V a, V b) -> Value { return a.number() / b.number(); }},
    {"%", PRODUCT, modulo},
};

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Evaluates while it reads. A branch that is not taken is read with `live` off, and so cannot fail on its values.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : _rest(text), _variables(variables) {}

    Value whole() {
        Value value = choice(true);
        skipSpace();
        if (!_rest.empty()) fail("unexpected '{}'", _rest);
        return value;
    }

private:
    Value choice(bool live) {
        Value test = binary(OR, live);
        if (!accept("?")) return test;
        // Both branches must be read to get past their text, but at most one of them is live.
        Value yes = choice(live && test.isTrue());
        expect(":");
        Value no = choice(live && !test.isTrue());
        return test.isTrue() ? yes : no;
    }

    Value binary(int level, bool live) {
        if (level == OPERAND) return operand(live);
        // `not` covers a whole comparison: `not a == b` means `not (a == b)`, while in `not a and
        // b` it covers `a` alone.
        if (level == COMPARISON && accept("not")) return !binary(level, live).isTrue();
        Value left = binary(level + 1, live);
        while (const Operator* op = acceptOperator(level)) {
            // A true left side settles `or`, and a false one settles `and`. The right side is then
            // read dead, and whatever it returns cannot change the result: `1 == 2 and missing` is
            // false without looking up `missing`.
            const bool settled = level <= AND && left.isTrue() == (level == OR);
            const Value right = binary(level + 1, live && !settled);
            // Folding into `left` groups operators of one level from the left: 10 - 4 - 3 becomes
            // 6 - 3, which is 3.
            if (live) left = op->apply(left, right);
        }
        return left;
    }

    Value operand(bool live) {
        if (accept("+")) return operand(live);
        if (accept("-")) {
            const Value value = operand(live);
            return live ? -value.number() : 0;
        }
        if (accept("(")) {
            Value value = choice(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote `find` gives `npos`, `take` swallows the rest, and the
            // `expect` below fails.
            Value word = Value::word(std::string(take(_rest.find('\''))));
            expect("'");
            return word;
        }
        if (_rest.empty()) fail("a value is missing at the end");
        if (_rest[0] != '.' && (_rest[0] < '0' || _rest[0] > '9')) return named(live);
        double number = 0;
        take(static_cast<size_t>(std::from_chars(_rest.begin(), _rest.end(), number).ptr - _rest.begin()));
        return number;
    }

    Value named(bool live) {
        size_t length = 0;
        while (length < _rest.size() && isNameLetter(_rest[length])) ++length;
        if (length == 0) fail("unexpected '{}'", _rest);
        const std::string_view name = take(length);
        if (accept("(")) {
            std::vector<Value> arguments;
            while (!accept(")")) {
                if (!arguments.empty()) expect(",");
                arguments.push_back(choice(live));
            }
            // A dead call has its arguments parsed, but its name and their number go unchecked.
            return live ? callFunction(name, arguments) : Value();
        }
        if (!live) return {};
        // Variables come before the built-in names, so a template can set its own `lang`; without
        // one it is the word `en`.
        if (const Value* value = _variables.find(name)) return *value;
        if (name == "pi") return std::numbers::pi;
        if (name == "lang") return Value::word("en");
        fail("there is no variable '{}'", name);
    }

    const Operator* acceptOperator(int level) {
        for (const Operator& op : OPERATORS) {
            if (op.level == level && accept(op.sign)) return &op;
        }
        return nullptr;
    }

    bool accept(std::string_view token) {
        skipSpace();
        if (!_rest.starts_with(token)) return false;
        // A word operator must end where the name ends, or `order` would be read as `or` followed
        // by `der`.
        if (isNameLetter(token[0]) && _rest.size() > token.size() && isNameLetter(_rest[token.size()])) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail("expected {} before '{}'", token, _rest);
    }

    // When only space is left the search gives `npos`, and `take` cuts that down to what remains.
    void skipSpace() { take(_rest.find_first_not_of(" \t\r\n")); }

    std::string_view take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
    const Variables& _variables;
};

}  // namespace

// The outer scope's whole chain, its own callers included, is searched before this scope's caller.
// Null means that none of them has the name.
const Value* Variables::find(std::string_view name) const {
    if (const auto own = _values.find(name); own != _values.end()) return &own->second;
    if (const Value* outer = _outer ? _outer->find(name) : nullptr) return outer;
    return _caller ? _caller->find(name) : nullptr;
}

Value evaluate(std::string_view expression, const Variables& variables) {
    try {
        return Evaluator(expression, variables).whole();
    } catch (const std::runtime_error& error) {
        fail("{} in {{{}}}", error.what(), expression);
    }
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    // The text moves past each closing brace, so braces within a value are not expanded again. The
    // first `}` ends an expression, even inside a quoted word.
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == text.npos) fail("a brace is not closed in \"{}\"", text);
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 1, close - open - 1), variables).text();
        text.remove_prefix(close + 1);
    }
    return result += text;
}

Value attributeValue(std::string_view text, const Variables& variables) {
    // The first closing brace must also be the last character. This turns away `{a}{b}`, which is
    // two expressions and has to be joined as text.
    if (text.starts_with('{') && text.find('}') == text.size() - 1) {
        return evaluate(text.substr(1, text.size() - 2), variables);
    }
    return Value::guess(substitute(text, variables));
}

}  // namespace bake
