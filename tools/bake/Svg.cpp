/*
 * Renders and measures SVG content through librsvg, and rewrites texts so that they fit and stay
 * in place. `Document` wraps the content in an `svg` element of its own for both tasks; `measure`
 * adds the group that `Document::bounds` looks for. `fitTexts` works on the markup before
 * rendering: it measures each affected text on its own, squeezes it where it is too wide, and then
 * moves its anchor, in that order.
 */
#include "Svg.h"

#include <librsvg/rsvg.h>

#include "Canvas.h"
#include "Xml.h"

namespace bake {
namespace {

// View and viewport are equally large here, so measured boxes come out in the content's own units.
constexpr Box MEASURING_VIEW = {0, 0, 256, 256};

/// A parsed SVG document that shows `view` in a viewport of the given size.
class Document {
public:
    Document(const std::string& content, const Box& view, double width, double height)
        : _viewport{0, 0, width, height} {
        // With no aspect ratio to keep, the view fills the viewport exactly, even where the texel
        // counts were rounded up. The namespaces let the content use `xlink:href`.
        const std::string text =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                        view.x, view.y, view.width, view.height, content);
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    void render(Bitmap& bitmap) const {
        GError* error = nullptr;
        rsvg_handle_render_document(_handle.get(), canvasOn(bitmap).get(), &_viewport, &error);
        check(error);
    }

    Box bounds(bool withStrokes) const {
        GError* error = nullptr;
        RsvgRectangle ink{}, logical{};
        rsvg_handle_get_geometry_for_layer(_handle.get(), "#measured", &_viewport, &ink, &logical, &error);
        check(error);
        const RsvgRectangle& box = withStrokes ? ink : logical;
        return {box.x, box.y, box.width, box.height};
    }

private:
    static void check(GError* error) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        if (owned) fail("{}", owned->message);
    }

    RsvgRectangle _viewport;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

Box measure(const std::string& content, bool withStrokes) {
    return Document("<g id=\"measured\">" + content + "</g>", MEASURING_VIEW, MEASURING_VIEW.width,
                    MEASURING_VIEW.height)
        .bounds(withStrokes);
}

/// The text alone, in groups that hand down the same font as its ancestors do but neither move nor clip it.
std::string isolated(Node text) {
    pugi::xml_document document;
    Node inner = document.append_copy(text);
    // Climbs from the text to the top and wraps a copy of each ancestor's attributes around it, so
    // that classes and font settings still apply. The first round only strips the text itself.
    for (Node ancestor = text; ancestor.parent(); ancestor = ancestor.parent()) {
        if (ancestor != text) {
            Node group = document.append_child("g");
            for (const auto attribute : ancestor.attributes()) group.append_copy(attribute);
            group.append_move(inner);
            inner = group;
        }
        for (const char* name : {"transform", "clip-path", "mask", "filter", "opacity"}) inner.remove_attribute(name);
    }
    return toText(inner);
}

void setAttribute(Node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)) = value.c_str();
}

bool mayBeStretched(Node node) {
    const std::string_view transform = node.attribute("transform").value();
    if (transform.find("scale") != transform.npos || transform.find("matrix") != transform.npos) return true;
    return node.parent() && mayBeStretched(node.parent());
}

/// librsvg misplaces centred and right-aligned text under an uneven scale, so such text is anchored at its start.
void anchorAtStart(Node text, const std::string& styles, const Box& anchored) {
    // A span with its own `x` would not follow a shift of the text's.
    if (text.find_child([](Node span) { return bool(span.attribute("x")); })) return;
    setAttribute(text, "style", fmt::format("text-anchor:start;{}", text.attribute("style").value()));
    // A text centred on 100 and 40 wide begins at 80; anchored at its start it would begin at 100,
    // so the shift is -20 and `x` becomes 80.
    const double shift = anchored.x - measure(styles + isolated(text), false).x;
    setAttribute(text, "x", fmt::format("{:.3f}", numberOf(text, "x", 0) + shift));
}

void fitText(Node text, const std::string& styles) {
    const double fit = numberOf(text, "fit", 0);
    if (fit <= 0 && !mayBeStretched(text)) return;
    // Measured without the text's transform, so the box still holds for `anchorAtStart` after the
    // squeeze is added.
    const Box box = measure(styles + isolated(text), false);
    if (fit > 0 && box.width > fit) {
        const double squeeze = fit / box.width;
        const std::string before = text.attribute("transform").value();
        // Squeezes about `x`, which stays put: with `fit` 80, width 100 and `x` 50 the factor is
        // 0.8 and the offset 10, and 50 * 0.8 + 10 is 50 again.
        setAttribute(text, "transform",
                     fmt::format("{}{}matrix({} 0 0 1 {} 0)", before, before.empty() ? "" : " ", squeeze,
                                 numberOf(text, "x", 0) * (1 - squeeze)));
    }
    // Asked again, since the matrix just added makes the text a stretched one.
    if (mayBeStretched(text)) anchorAtStart(text, styles, box);
}

}  // namespace

Bitmap renderSvg(const std::string& content, const Box& view, int width, int height) {
    Bitmap bitmap(width, height);
    Document(content, view, width, height).render(bitmap);
    return bitmap;
}

Box estimateBounds(const std::string& content) {
    return measure(content, true);
}

std::string fitTexts(const std::string& content) {
    if (content.find("<text") == content.npos) return content;
    pugi::xml_document document;
    document.load_string(content.c_str());
    // A text measured alone has lost the document's styles, so they are passed along.
    std::string styles;
    for (const Node style : descendants(document, "style")) styles += toText(style);
    for (const Node text : descendants(document, "text")) fitText(text, styles);
    return toText(document);
}

}  // namespace bake
