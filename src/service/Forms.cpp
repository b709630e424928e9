#include "service/Forms.h"

#include <algorithm>
#include <charconv>

#include <boost/beast/core/string.hpp>

namespace service {
namespace {

constexpr std::string_view MULTIPART = "multipart/form-data";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr int HEX = 16;

std::optional<std::string> boundaryOf(std::string_view contentType) {
    if (!boost::beast::iequals(contentType.substr(0, MULTIPART.size()), MULTIPART)) return std::nullopt;
    const std::size_t at = contentType.find("boundary=");
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view boundary = contentType.substr(at + std::string_view("boundary=").size());
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"') {
        boundary = boundary.substr(1, boundary.size() - 2);
    }
    if (boundary.empty()) return std::nullopt;
    return "--" + std::string(boundary);
}

/// The field's name in the headers of its part: `name="..."`, not `filename="..."`.
std::optional<std::string> nameOf(std::string_view headers) {
    for (std::size_t at = headers.find("name=\""); at != std::string_view::npos; at = headers.find("name=\"", at + 1)) {
        if (at > 0 && std::isalpha(static_cast<unsigned char>(headers[at - 1]))) continue;
        const std::size_t start = at + std::string_view("name=\"").size();
        const std::size_t end = headers.find('"', start);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(headers.substr(start, end - start));
    }
    return std::nullopt;
}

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

std::optional<FormFields> decodeMultipart(std::string_view contentType, std::string_view body) {
    const auto delimiter = boundaryOf(contentType);
    if (!delimiter) return std::nullopt;
    std::size_t at = body.find(*delimiter);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string separator = std::string(LINE_END) + *delimiter;

    FormFields parts;
    for (at += delimiter->size(); !body.substr(at).starts_with("--"); at += separator.size()) {
        if (!body.substr(at).starts_with(LINE_END)) return std::nullopt;
        at += LINE_END.size();
        const std::size_t headersEnd = body.find(HEADER_END, at);
        if (headersEnd == std::string_view::npos) return std::nullopt;
        auto name = nameOf(body.substr(at, headersEnd - at));
        const std::size_t start = headersEnd + HEADER_END.size();
        const std::size_t end = body.find(separator, start);
        if (!name || end == std::string_view::npos) return std::nullopt;
        parts.emplace(std::move(*name), body.substr(start, end - start));
        at = end;
    }
    return parts;
}

}  // namespace service
