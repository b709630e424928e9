/*
 * Reads a request's JSON record strictly and wraps answers in one common envelope. The required
 * getters go through at(), so a missing or null key throws MALFORMED before its type is looked at.
 * A request that is no JSON object fails the same way, since contains() is false for it.
 */
#include "service/Protocol.h"

#include <algorithm>

namespace service {
namespace {

// Compares as a double because narrowing to int first would wrap: 4294967297 could become 1 and
// pass. Here it exceeds `most` and is refused, as is 5.0, which is held as a float.
int integerWithin(const Json& value, int least, int most) {
    if (!value.is_number_integer()) throw MALFORMED;
    const auto number = value.get<double>();
    if (number < least || number > most) throw MALFORMED;
    return static_cast<int>(number);
}

Json envelope(const std::string& flag, const char* code, Json result) {
    return {{"info", {{"errcode", code}, {"flag", flag}}}, {"result", std::move(result)}};
}

}  // namespace

bool Fields::has(const std::string& key) const {
    return _record.contains(key) && !_record.at(key).is_null();
}

const Json& Fields::at(const std::string& key) const {
    if (!has(key)) throw MALFORMED;
    return _record.at(key);
}

int Fields::integer(const std::string& key, int least, int most) const {
    return integerWithin(at(key), least, most);
}

std::vector<int> Fields::integers(const std::string& key) const {
    if (!at(key).is_array()) throw MALFORMED;
    std::vector<int> values;
    for (const Json& value : at(key)) values.push_back(integerWithin(value, 0, LARGEST));
    return values;
}

const std::string& Fields::text(const std::string& key) const {
    if (!at(key).is_string()) throw MALFORMED;
    return at(key).get_ref<const std::string&>();
}

std::string Fields::textOrEmpty(const std::string& key) const {
    return has(key) && at(key).is_string() ? text(key) : "";
}

// The view refers into the same JSON, which must outlive it.
Fields Fields::record(const std::string& key) const {
    if (!at(key).is_object()) throw MALFORMED;
    return Fields(at(key));
}

// Keys are held sorted, so {"b":1,"a":2} and {"a":2,"b":1} both give {"a":2,"b":1}.
std::string Fields::fingerprint() const {
    if (!std::all_of(_record.begin(), _record.end(), [](const Json& value) { return value.is_primitive(); })) {
        throw MALFORMED;
    }
    return _record.dump();
}

Json success(const std::string& flag, Json result) {
    return envelope(flag, "TRUE", std::move(result));
}

Json refused(const std::string& flag, Refusal refusal, Json result) {
    return envelope(flag, refusal.code, std::move(result));
}

}  // namespace service
