/*
 * Cuts self-contained SVG drawings out of an art or rig file. The constructor expands the file
 * together with its imports into one document, then walks it once to gather the shared styles and
 * the elements by id. `pictures` and `piece` join the styles and their own content with the
 * definitions that `definitionsFor` finds in that index. The indexed nodes point into `_expanded`,
 * so they hold only while it lives unchanged.
 */
#include "Source.h"

#include <unordered_set>

#include "Template.h"

namespace bake {
namespace {

/// The names that follow each `marker` in serialised SVG.
std::vector<std::string> namesAfter(std::string_view svg, std::string_view marker) {
    std::vector<std::string> names;
    for (size_t at = svg.find(marker); at != svg.npos; at = svg.find(marker, at)) {
        at += marker.size();
        names.emplace_back(svg.substr(at, svg.find_first_of("\")", at) - at));
    }
    return names;
}

}  // namespace

Source::Source(const Path& file, const Path& library) : _file(file.string()) {
    expandTemplates(readWithImports(file, library), _expanded);
    index(_expanded, false);
}

void Source::index(Node parent, bool inPicture) {
    for (const Node node : parent.children()) {
        // Styles inside a picture stay part of that picture's content; adding them here would
        // repeat them there and spread them to the other drawings.
        if (is(node, "style") && !inPicture) _styles += toText(node);
        if (const auto id = node.attribute("id")) {
            // Imports come first, so the file's own ids replace theirs; those inside a picture replace nothing.
            Node& known = _elements[id.value()];
            if (!known || !inPicture) known = node;
        }
        index(node, inPicture || is(node, "picture"));
    }
}

std::string Source::definitionsFor(const std::string& content) const {
    std::unordered_set<std::string> present;
    std::vector<std::string> wanted;
    const auto scan = [&](std::string_view svg) {
        for (auto& id : namesAfter(svg, " id=\"")) present.insert(std::move(id));
        for (const char* marker : {"href=\"#", "url(#"}) {
            for (auto& id : namesAfter(svg, marker)) wanted.push_back(std::move(id));
        }
    };
    scan(content);
    // Each drawing carries all the shared styles, so a reference in them to an unknown id is
    // passed over, while one in the content fails below.
    for (auto& id : namesAfter(_styles, "url(#")) {
        if (_elements.contains(id)) wanted.push_back(std::move(id));
    }
    std::string definitions = "<defs>";
    // The list grows during the loop, as a definition may refer to others: if `a` refers to `b`,
    // scanning `a` appends `b`. Scanning also marks the ids in the text as present, which ends
    // circular references.
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (present.contains(wanted[i])) continue;
        const auto element = _elements.find(wanted[i]);
        if (element == _elements.end()) fail("nothing has the id \"{}\"", wanted[i]);
        const std::string text = toText(element->second);
        scan(text);
        definitions += text;
    }
    return definitions + "</defs>";
}

std::vector<Drawing> Source::pictures() const {
    std::vector<Drawing> pictures;
    // The file itself is expanded after its imports, so the last child holds its pictures and not
    // theirs.
    for (const Node picture : descendants(_expanded.last_child(), "picture")) {
        const std::string name = picture.attribute("name").value();
        std::string content;
        for (const Node child : picture.children()) content += toText(child);
        within(_file + ": " + name, [&] {
            pictures.push_back({.name = name,
                                .file = _file,
                                .svg = _styles + content + definitionsFor(content),
                                .density = numberOf(picture, "density", DEFAULT_DENSITY),
                                .size = pairOf(picture, "size"),
                                .origin = pairOf(picture, "origin"),
                                .korean = picture.attribute("korean").value()});
            if (const auto language = picture.attribute("language")) pictures.back().language = language.as_int();
        });
    }
    return pictures;
}

std::vector<Node> Source::skeletons() const {
    return descendants(_expanded.last_child(), "skeleton");
}

Drawing Source::piece(const std::string& id, const std::vector<std::string>& classes, double density) const {
    std::string svg = fmt::format("<use href=\"#{}\"/>", id);
    // The definitions go inside the groups too, so that selectors like ".skin .cap" reach them.
    svg += definitionsFor(svg);
    // Wraps from the inside out, so the first class ends up outermost.
    for (auto name = classes.rbegin(); name != classes.rend(); ++name) {
        svg = fmt::format("<g class=\"{}\">{}</g>", *name, svg);
    }
    // An unknown id has already failed in `definitionsFor`. The element's own `density` multiplies
    // the given one: 2 with 1.5 makes 3.
    return {
        .name = id, .file = _file, .svg = _styles + svg, .density = density * numberOf(_elements.at(id), "density", 1)};
}

}  // namespace bake
