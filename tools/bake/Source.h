#pragma once

#include <unordered_map>

#include "Drawing.h"

namespace bake {

/// An art or rig file with its templates expanded, from which self-contained drawings are cut.
class Source {
public:
    Source(const Path& file, const Path& library);

    const std::string& file() const { return _file; }
    std::vector<Drawing> pictures() const;
    std::vector<Node> skeletons() const;

    /// The element `id` drawn inside groups of the given classes, the outermost first.
    Drawing piece(const std::string& id, const std::vector<std::string>& classes, double density) const;

private:
    void index(Node parent, bool inPicture);
    /// A `<defs>` of all that the content and the styles refer to.
    std::string definitionsFor(const std::string& content) const;

    std::string _file;
    pugi::xml_document _expanded;
    std::string _styles;
    std::unordered_map<std::string, Node> _elements;
};

}  // namespace bake
