/*
 * Parses an XML layout into a sorted map from names to regions of one texture, and answers lookups
 * from that map. The constructor does the parsing and leaves the map unchanged afterwards, so
 * references handed out by the lookups hold as long as the atlas. Frame sequences are gathered on
 * first request and kept.
 */
#include "engine/picture/TextureAtlas.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Embedded.h"

namespace engine {
namespace {

bool isFrameNumber(std::string_view text) {
    return text.size() == 4 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

Rect readRect(pugi::xml_node node) {
    const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

// Strips are stored as shares of the region's size: x 10 and width 20 in a region 40 texels wide
// become 0.25 and 0.5. Null stands for a region without strips.
std::shared_ptr<const std::vector<Rect>> readStrips(pugi::xml_node region, const Rect& texels) {
    if (!region.child("Strip")) return nullptr;
    const Matrix toShares{.a = 1 / texels.width, .d = 1 / texels.height};
    auto strips = std::make_shared<std::vector<Rect>>();
    for (const pugi::xml_node strip : region.children("Strip")) strips->push_back(toShares.apply(readRect(strip)));
    return strips;
}

// Divides by the texture's present size, so any cropping must come first. The trim is in layout
// units: 200 texels at density 2 make 100.
Region readRegion(pugi::xml_node node, const std::shared_ptr<Texture>& texture, int rowsLeftOut) {
    const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
    const Matrix toUv{.a = 1.0 / texture->width(), .d = 1.0 / texture->height()};
    Rect texels = readRect(node);
    texels.y -= rowsLeftOut;
    const double density = node.attribute("density").as_double(1);
    return {.texture = texture,
            .uv = toUv.apply(texels),
            .trim = {number("left"), number("top"), texels.width / density, texels.height / density},
            .size = {number("frameWidth"), number("frameHeight")},
            .opaque = node.attribute("opaque").as_bool(),
            .strips = readStrips(node, texels)};
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, std::string_view layoutXml, std::optional<int> language) {
    pugi::xml_document layout;
    if (!layout.load_buffer(layoutXml.data(), layoutXml.size())) throw std::runtime_error("an atlas layout is damaged");
    const pugi::xml_node atlas = layout.child("TextureAtlas");
    const int commonRows = atlas.attribute("commonRows").as_int();
    const int languageRows = atlas.attribute("languageRows").as_int();
    // Each language has its own block of rows below the common ones. With 500 common rows and 100
    // per language, language 2 has a gap of 200, so its region at y 720 is read at y 520.
    const int gap = language.value_or(0) * languageRows;
    if (language) texture->crop(commonRows, gap, commonRows + languageRows);

    // Stays empty without a language, because an empty optional equals no number. The keys point
    // into `layout`, which outlives them.
    std::map<std::string_view, pugi::xml_node> translations;
    for (const pugi::xml_node node : atlas.children("Region"))
        if (node.attribute("language").as_int(-1) == language) translations[node.attribute("korean").value()] = node;
    for (const pugi::xml_node node : atlas.children("Region")) {
        const auto translation = translations.find(node.attribute("korean").value());
        const pugi::xml_node shown = translation == translations.end() ? node : translation->second;
        // The name comes from the original node but the picture from its translation, so the row
        // test must look at `shown`.
        _regions[node.attribute("name").value()] =
            readRegion(shown, texture, shown.attribute("y").as_int() >= commonRows ? gap : 0);
    }
}

const Region* TextureAtlas::find(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : &found->second;
}

const Region& TextureAtlas::get(std::string_view name) const {
    if (const Region* region = find(name)) return *region;
    throw MissingAsset(name);
}

const Region& TextureAtlas::get(std::string_view stem, int number) const {
    return get(fmt::format("{}{:04}", stem, number));
}

// Names with a common stem are neighbours in the map, and four-digit numbers sort in numeric
// order. A stem without frames throws before anything is remembered.
const Frames& TextureAtlas::frames(std::string_view stem) const {
    if (const auto known = _sequences.find(stem); known != _sequences.end()) return known->second;
    auto frames = std::make_shared<std::vector<Region>>();
    for (auto it = _regions.lower_bound(stem); it != _regions.end() && it->first.starts_with(stem); ++it)
        if (isFrameNumber(std::string_view(it->first).substr(stem.size()))) frames->push_back(it->second);
    if (frames->empty()) throw MissingAsset(stem);
    return _sequences[std::string(stem)] = std::move(frames);
}

}  // namespace engine
