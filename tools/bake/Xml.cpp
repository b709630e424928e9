/*
 * Loads XML and wraps pugixml's lenient lookups in checks that end in readable errors. XmlFile
 * keeps the raw text beside the parsed document, so that a byte offset can be turned into a line
 * number. A missing attribute reads as empty text here, which requiredText refuses and which
 * pairOf and numberOf answer with their fallback.
 */
#include "Xml.h"

#include <algorithm>
#include <sstream>

#include "Value.h"

namespace bake {

// `_path` must stay declared before `_text`, which is read from it. load_buffer parses a copy, so
// `_text` keeps the line breaks that placeAt counts.
XmlFile::XmlFile(Path path) : _path(std::move(path)), _text(readFile(_path)) {
    const auto result = _document.load_buffer(_text.data(), _text.size());
    if (!result) fail("{}: {}", placeAt(result.offset), result.description());
}

std::string XmlFile::placeAt(ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return fmt::format("{}:{}", _path.string(), 1 + std::count(_text.begin(), end, '\n'));
}

std::string requiredText(Node node, const char* attribute) {
    std::string text = node.attribute(attribute).value();
    if (text.empty()) fail("<{}> needs `{}`", node.name(), attribute);
    return text;
}

double numberOf(Node node, const char* attribute, double fallback) {
    return pairOf(node, attribute, {fallback, fallback}).x;
}

Pair pairOf(Node node, const char* attribute, Pair fallback) {
    const char* text = node.attribute(attribute).value();
    const auto words = split(text, " ,");
    if (words.empty()) return fallback;
    const auto x = parseNumber(words.front());
    // A single word is both front and back, so "2" gives {2, 2} and "2,3" gives {2, 3}.
    const auto y = parseNumber(words.back());
    if (!x || !y || words.size() > 2) fail("<{}> has a bad number in {}=\"{}\"", node.name(), attribute, text);
    return {*x, *y};
}

void checkAttributes(Node node, std::string_view known) {
    const auto names = split(known);
    for (const auto attribute : node.attributes()) {
        if (std::ranges::count(names, attribute.name()) == 0) {
            fail("<{}> has no attribute `{}`; it knows: {}", node.name(), attribute.name(), known);
        }
    }
}

std::vector<Node> descendants(Node root, std::string_view element) {
    std::vector<Node> found;
    root.find_node([&](Node node) {
        if (is(node, element)) found.push_back(node);
        // Returning true would stop the walk at the first match.
        return false;
    });
    return found;
}

std::string toText(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace bake
