#include "service/Forms.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <boost/beast/core/string.hpp>

namespace service {
namespace {

constexpr int HEX = 16;
constexpr std::string_view ROOT = "/";
/// A request in full names one of these, in any case.
constexpr std::array<std::string_view, 2> SCHEMES{"http://", "https://"};

}  // namespace

std::optional<std::string> decodePercent(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+' && plusIsSpace) {
            decoded += ' ';
        } else if (text[at] != '%') {
            decoded += text[at];
        } else {
            const char* digits = text.data() + at + 1;
            const char* end = text.data() + std::min(text.size(), at + 3);
            unsigned char byte = 0;
            if (end - digits != 2 || std::from_chars(digits, end, byte, HEX).ptr != end) return std::nullopt;
            decoded += static_cast<char>(byte);
            at += 2;
        }
    }
    return decoded;
}

FormFields decodeQuery(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(text.size(), field.size() + 1));
        const std::size_t equals = std::min(field.find('='), field.size());
        auto name = decodePercent(field.substr(0, equals), true);
        auto value = decodePercent(field.substr(std::min(field.size(), equals + 1)), true);
        if (name && value) fields.emplace(std::move(*name), std::move(*value));
    }
    return fields;
}

Target targetOf(std::string_view target) {
    Target found;
    const auto scheme = std::ranges::find_if(
        SCHEMES, [&](std::string_view name) { return boost::beast::iequals(target.substr(0, name.size()), name); });
    if (scheme != SCHEMES.end()) {
        target.remove_prefix(scheme->size());
        found.host = target.substr(0, target.find_first_of("/?"));
        target.remove_prefix(found.host.size());
    }
    const std::size_t question = std::min(target.find('?'), target.size());
    found.path = target.substr(0, question);
    // "http://host?query" asks for the root.
    if (found.path.empty() && scheme != SCHEMES.end()) found.path = ROOT;
    found.query = target.substr(std::min(question + 1, target.size()));
    return found;
}

}  // namespace service
