#include "service/Multipart.h"

#include <algorithm>
#include <cctype>

#include <boost/beast/core/string.hpp>

// A multipart body is read strictly: anything a lenient reading would have to guess at refuses the whole body, since
// a guess is where a crafted body makes one field out of another's text.
namespace service {
namespace {

using boost::beast::iequals;

constexpr std::string_view MULTIPART = "multipart/form-data";
constexpr std::string_view FORM_DATA = "form-data";
constexpr std::string_view DISPOSITION = "content-disposition";
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEADER_END = "\r\n\r\n";
constexpr std::string_view DASHES = "--";
constexpr std::string_view BLANKS = " \t";
constexpr std::string_view TOKEN_SYMBOLS = "!#$%&'*+-.^_`|~";
constexpr std::string_view BOUNDARY_SYMBOLS = "'()+_,-./:=? ";
constexpr std::size_t LONGEST_BOUNDARY = 70;

bool isTokenChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || TOKEN_SYMBOLS.find(c) != std::string_view::npos;
}

bool isBoundary(std::string_view boundary) {
    const auto lawful = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || BOUNDARY_SYMBOLS.find(c) != std::string_view::npos;
    };
    return !boundary.empty() && boundary.size() <= LONGEST_BOUNDARY && !boundary.ends_with(' ') &&
           std::ranges::all_of(boundary, lawful);
}

void skipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
}

std::string_view trimmed(std::string_view text) {
    skipBlanks(text);
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string_view takeToken(std::string_view& text) {
    const std::string_view token = text.substr(0, std::ranges::find_if_not(text, isTokenChar) - text.begin());
    text.remove_prefix(token.size());
    return token;
}

/// A token or a quoted text. A quoted text holds no backslash: no form escapes a character that way.
std::optional<std::string_view> takeValue(std::string_view& text) {
    if (!text.starts_with('"')) {
        const std::string_view token = takeToken(text);
        return token.empty() ? std::nullopt : std::optional(token);
    }
    const std::size_t close = text.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view quoted = text.substr(1, close - 1);
    if (quoted.find_first_of("\\\r\n") != std::string_view::npos) return std::nullopt;
    text.remove_prefix(close + 1);
    return quoted;
}

/// A header's value such as `form-data; name="device_id"`: what comes before the first semicolon, then the
/// parameters by their names in lower case.
struct Parameters {
    std::string_view kind;
    FormFields byName;
};

/// Nothing when a parameter breaks the form or comes twice.
std::optional<Parameters> parametersOf(std::string_view text) {
    Parameters parsed;
    parsed.kind = mediaTypeOf(text);
    text.remove_prefix(std::min(text.find(';'), text.size()));
    while (!text.empty()) {
        text.remove_prefix(1);
        skipBlanks(text);
        std::string name(takeToken(text));
        if (name.empty() || !text.starts_with('=')) return std::nullopt;
        text.remove_prefix(1);
        const auto value = takeValue(text);
        skipBlanks(text);
        if (!value || !(text.empty() || text.starts_with(';'))) return std::nullopt;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!parsed.byName.emplace(std::move(name), *value).second) return std::nullopt;
    }
    return parsed;
}

/// The field that one part holds: its header lines, a blank line, then the value. Exactly one of the headers is a
/// Content-Disposition of form-data that names the field.
std::optional<std::pair<std::string, std::string_view>> fieldOf(std::string_view part) {
    const std::size_t headersEnd = part.find(HEADER_END);
    if (headersEnd == std::string_view::npos || part.starts_with(LINE_END)) return std::nullopt;
    std::string_view headers = part.substr(0, headersEnd + LINE_END.size());
    std::optional<std::string> name;
    while (!headers.empty()) {
        std::string_view line = headers.substr(0, headers.find(LINE_END));
        headers.remove_prefix(line.size() + LINE_END.size());
        const std::string_view header = takeToken(line);
        // A line that goes on from the one before, or a stray line break, would leave the header in doubt.
        if (header.empty() || !line.starts_with(':') || line.find_first_of("\r\n") != std::string_view::npos)
            return std::nullopt;
        if (!iequals(header, DISPOSITION)) continue;
        const auto disposition = parametersOf(line.substr(1));
        if (name || !disposition || !iequals(disposition->kind, FORM_DATA) || !disposition->byName.contains("name"))
            return std::nullopt;
        name = disposition->byName.at("name");
    }
    if (!name) return std::nullopt;
    return std::pair(std::move(*name), part.substr(headersEnd + HEADER_END.size()));
}

}  // namespace

std::string_view mediaTypeOf(std::string_view contentType) {
    return trimmed(contentType.substr(0, contentType.find(';')));
}

std::optional<std::string> delimiterOf(std::string_view contentType) {
    const auto parameters = parametersOf(contentType);
    if (!parameters || !iequals(parameters->kind, MULTIPART)) return std::nullopt;
    const auto boundary = parameters->byName.find("boundary");
    if (boundary == parameters->byName.end() || !isBoundary(boundary->second)) return std::nullopt;
    return std::string(DASHES) + boundary->second;
}

std::optional<FormFields> decodeMultipart(std::string_view contentType, std::string_view body) {
    const auto delimiter = delimiterOf(contentType);
    if (!delimiter) return std::nullopt;
    const std::string separator = std::string(LINE_END) + *delimiter;
    // What comes before the first delimiter is for readers of another kind, and is passed over.
    if (!body.starts_with(*delimiter)) {
        const std::size_t first = body.find(separator);
        if (first == std::string_view::npos) return std::nullopt;
        body.remove_prefix(first + LINE_END.size());
    }
    body.remove_prefix(delimiter->size());

    FormFields fields;
    while (!body.starts_with(DASHES)) {
        skipBlanks(body);
        if (!body.starts_with(LINE_END)) return std::nullopt;
        body.remove_prefix(LINE_END.size());
        const std::size_t end = body.find(separator);
        if (end == std::string_view::npos) return std::nullopt;
        auto field = fieldOf(body.substr(0, end));
        if (!field) return std::nullopt;
        fields.emplace(std::move(field->first), field->second);
        body.remove_prefix(end + separator.size());
    }
    // After the last delimiter, only blanks, or a line break and then anything.
    body.remove_prefix(DASHES.size());
    skipBlanks(body);
    if (fields.empty() || !(body.empty() || body.starts_with(LINE_END))) return std::nullopt;
    return fields;
}

}  // namespace service
