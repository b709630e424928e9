#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The fields that a request's query or body carries.
namespace service {

/// By name. A name given twice keeps its first value.
using FormFields = std::map<std::string, std::string, std::less<>>;

/// "%2F" and the like decoded; in forms, "+" is a space too. Nothing for a broken escape.
std::optional<std::string> decodePercent(std::string_view text, bool plusIsSpace);
/// The fields of a query or a form body, such as "gid=M1&c_type=icon". A field with a broken escape is left out.
FormFields decodeQuery(std::string_view text);
/// The parts of a "multipart/form-data" body, with the boundary taken from `contentType`. Nothing when it is not one.
std::optional<FormFields> decodeMultipart(std::string_view contentType, std::string_view body);

}  // namespace service
