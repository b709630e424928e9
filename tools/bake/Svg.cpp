#include "Svg.h"

#include <librsvg/rsvg.h>

#include "Canvas.h"
#include "Xml.h"

namespace bake {
namespace {

constexpr Box MEASURING_VIEW = {0, 0, 256, 256};

/// A parsed SVG document that shows `view` in a viewport of the given size.
class Document {
public:
    Document(const std::string& content, const Box& view, double width, double height)
        : _viewport{0, 0, width, height} {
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
    if (content.find(" fit=\"") == content.npos) return content;
    pugi::xml_document document;
    document.load_string(content.c_str());
    std::string styles;
    for (const Node style : descendants(document, "style")) styles += toText(style);
    for (Node text : descendants(document, "text")) {
        const double fit = numberOf(text, "fit", 0);
        const double width = fit > 0 ? measure(styles + isolated(text), false).width : 0;
        if (width <= fit || fit <= 0) continue;
        const double squeeze = fit / width;
        const std::string transform = fmt::format("{} matrix({} 0 0 1 {} 0)", text.attribute("transform").value(),
                                                  squeeze, numberOf(text, "x", 0) * (1 - squeeze));
        text.remove_attribute("transform");
        text.append_attribute("transform") = transform.c_str() + transform.find_first_not_of(' ');
    }
    return toText(document);
}

}  // namespace bake
