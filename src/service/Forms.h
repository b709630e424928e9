#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The fields that a request's target or body carries.
namespace service {

/// By name. A name given twice keeps its first value.
using FormFields = std::map<std::string, std::string, std::less<>>;

/// Where a request leads. A client writes "/path?query", or, as it would to a proxy, "http://host:port/path?query":
/// then the host is the one it asks, whatever its Host header says.
struct Target {
    std::string_view host;  ///< Empty in the short form.
    std::string_view path;
    std::string_view query;
};

Target targetOf(std::string_view target);
/// "%2F" and the like decoded; in forms, "+" is a space too. Nothing for a broken escape.
std::optional<std::string> decodePercent(std::string_view text, bool plusIsSpace);
/// The fields of a query or a form body, such as "gid=M1&c_type=icon". A field with a broken escape is left out.
FormFields decodeQuery(std::string_view text);

}  // namespace service
