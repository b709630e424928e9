#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Tolerant reads of records that come from the web service or a file. None of them fails, whatever `record` is.
namespace game {

/// The value under `key`; null when there is none.
const nlohmann::json& valueAt(const nlohmann::json& record, std::string_view key);
/// The list under `key`; an empty one for anything else.
const nlohmann::json& listAt(const nlohmann::json& record, std::string_view key);
/// A number or numeric text. Null and the empty text give 0; a missing key and anything else give NaN.
double realAt(const nlohmann::json& record, std::string_view key);
/// The same, cut toward zero and wrapped to 32 bits; 0 in place of NaN.
int intAt(const nlohmann::json& record, std::string_view key);
/// A list of such numbers.
std::vector<int> intsAt(const nlohmann::json& record, std::string_view key);
/// A text, or a number written out; the empty text for anything else.
std::string textAt(const nlohmann::json& record, std::string_view key);
/// False for false, 0, null, the empty text and a missing key.
bool truthAt(const nlohmann::json& record, std::string_view key);

}  // namespace game
