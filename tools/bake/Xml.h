#pragma once

#include <pugixml.hpp>

#include "Files.h"

namespace bake {

using Node = pugi::xml_node;

/// A parsed source file that can tell the line of each of its nodes.
class XmlFile {
public:
    explicit XmlFile(Path path);

    const Path& path() const { return _path; }
    Node root() const { return _document.document_element(); }
    /// "file:line", for error messages.
    std::string placeOf(Node node) const { return placeAt(node.offset_debug()); }

private:
    std::string placeAt(ptrdiff_t offset) const;

    Path _path;
    std::string _text;
    pugi::xml_document _document;
};

struct Pair {
    double x = 0;
    double y = 0;
};

inline bool is(Node node, std::string_view element) {
    return element == node.name();
}

/// An attribute that must be there.
std::string requiredText(Node node, const char* attribute);
double numberOf(Node node, const char* attribute, double fallback);
/// Two numbers, or one that stands for both.
Pair pairOf(Node node, const char* attribute, Pair fallback = {});

/// Fails on an attribute that is not among the space-separated `known`, as it is most likely misspelt.
void checkAttributes(Node node, std::string_view known);

/// Every element of that name below `root`, in document order.
std::vector<Node> descendants(Node root, std::string_view element);

std::string toText(Node node);

}  // namespace bake
