/*
 * Reads fields from a JSON record, with a fallback in place of an error. valueAt does the lookup,
 * listAt adds a type check, and the number readers go through realOf, so numbers and numeric text
 * convert alike in single fields and in lists.
 */
#include "game/util/JsonRead.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "rules/Int32.h"

namespace game {
namespace {

using nlohmann::json;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

double parseReal(std::string_view text) {
    if (text.empty()) return 0;
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12" gives 12, but "12px" stops early and gives NaN.
    return error == std::errc() && stop == end ? number : NOT_A_NUMBER;
}

double realOf(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseReal(value.get_ref<const std::string&>());
    return value.is_null() ? 0 : NOT_A_NUMBER;
}

}  // namespace

const json& valueAt(const json& record, std::string_view key) {
    // Static, so that the returned reference outlives the call.
    static const json NONE;
    // find gives end() for a record that is no object, so lists and plain values count as having
    // no keys.
    const auto found = record.find(key);
    return found == record.end() ? NONE : *found;
}

const json& listAt(const json& record, std::string_view key) {
    static const json EMPTY = json::array();
    const json& value = valueAt(record, key);
    return value.is_array() ? value : EMPTY;
}

double realAt(const json& record, std::string_view key) {
    // valueAt gives null for a missing key too, and null reads as 0, so absence is tested first.
    return record.contains(key) ? realOf(valueAt(record, key)) : NOT_A_NUMBER;
}

int intAt(const json& record, std::string_view key) {
    return rules::toInt32(realAt(record, key));
}

std::vector<int> intsAt(const json& record, std::string_view key) {
    std::vector<int> numbers;
    for (const json& value : listAt(record, key)) numbers.push_back(rules::toInt32(realOf(value)));
    return numbers;
}

std::string textAt(const json& record, std::string_view key) {
    const json& value = valueAt(record, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

bool truthAt(const json& record, std::string_view key) {
    const json& value = valueAt(record, key);
    // The text "0" and empty lists and objects count as true.
    return !(value.is_null() || value == false || value == 0 || value == "");
}

}  // namespace game
