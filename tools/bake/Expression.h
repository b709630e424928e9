#pragma once

#include <map>

#include "Value.h"

namespace bake {

/// The variables of one level of a template. A macro's body sees those around its definition first, then its caller's.
class Variables {
public:
    explicit Variables(const Variables* outer = nullptr, const Variables* caller = nullptr)
        : _outer(outer), _caller(caller) {}

    void set(const std::string& name, Value value) { _values[name] = std::move(value); }
    const Value* find(std::string_view name) const;

private:
    const Variables* _outer;
    const Variables* _caller;
    std::map<std::string, Value, std::less<>> _values;
};

Value evaluate(std::string_view expression, const Variables& variables);

/// Replaces every `{expression}` in the text by its value.
std::string substitute(std::string_view text, const Variables& variables);

/// The value of an attribute; one that is a single `{expression}` keeps that expression's kind and precision.
Value attributeValue(std::string_view text, const Variables& variables);

}  // namespace bake
