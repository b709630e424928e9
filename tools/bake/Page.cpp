#include "Page.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Value.h"

namespace bake {
namespace {

/// Texels around each sprite that repeat its edge, so that filtering picks up neither a neighbour nor a seam.
constexpr int PADDING = 2;

struct Placement {
    const Bitmap* bitmap;
    int x = 0;
    int y = 0;
};

/// The top edge of what has been packed, as runs of equal height from left to right.
class Skyline {
public:
    explicit Skyline(int width) : _width(width) {}

    /// Takes the highest free place, and the leftmost among equals.
    TexelRect take(int width, int height) {
        TexelRect best = {0, INT32_MAX, width, height};
        for (auto run = _runs.begin(); run != _runs.end() && run->first + width <= _width; ++run) {
            int y = 0;
            for (auto under = run; under != _runs.end() && under->first < run->first + width; ++under) {
                y = std::max(y, under->second);
            }
            if (y < best.y) best = {run->first, y, width, height};
        }
        const int end = best.x + width;
        _runs.try_emplace(end, std::prev(_runs.upper_bound(end))->second);
        _runs.erase(_runs.upper_bound(best.x), _runs.find(end));
        _runs[best.x] = best.y + height;
        return best;
    }

private:
    int _width;
    std::map<int, int> _runs = {{0, 0}};
};

/// Gives every placement its position, and returns the empty page.
Bitmap arrange(std::vector<Placement*> placements) {
    double area = 0;
    int widest = 1;
    for (const Placement* placement : placements) {
        area += double(placement->bitmap->width + 2 * PADDING) * (placement->bitmap->height + 2 * PADDING);
        widest = std::max(widest, placement->bitmap->width + 2 * PADDING);
    }
    if (widest > WIDEST_PAGE) fail("a picture is {} texels wide, and a page at most {}", widest, WIDEST_PAGE);
    std::ranges::stable_sort(placements, std::greater(), [](const Placement* p) { return p->bitmap->height; });

    // Very wide sprites pack well only at certain widths, so several are tried.
    const auto packInto = [&](int width) {
        Skyline skyline(width);
        TexelRect used = {0, 0, 1, 1};
        for (Placement* placement : placements) {
            const auto place =
                skyline.take(placement->bitmap->width + 2 * PADDING, placement->bitmap->height + 2 * PADDING);
            *placement = {placement->bitmap, place.x + PADDING, place.y + PADDING};
            used = {0, 0, std::max(used.width, place.x + place.width), std::max(used.height, place.y + place.height)};
        }
        return used;
    };
    std::vector<int> widths = {WIDEST_PAGE};
    for (const double factor : {1.0, 1.15, 1.3, 1.6, 2.0}) {
        widths.push_back(std::clamp(static_cast<int>(std::sqrt(area) * factor), widest, WIDEST_PAGE));
    }
    const TexelRect page = packInto(std::ranges::min(widths, {}, [&](int width) {
        const TexelRect used = packInto(width);
        return std::pair(used.height > TALLEST_PAGE, int64_t(used.width) * used.height);
    }));
    if (page.height > TALLEST_PAGE) {
        fail("the pictures need {} x {} texels, and a page is at most {} high; lower the density of the largest",
             page.width, page.height, TALLEST_PAGE);
    }
    return {page.width, page.height};
}

void paste(const Placement& placement, Bitmap& page) {
    const Bitmap& bitmap = *placement.bitmap;
    for (int y = -PADDING; y < bitmap.height + PADDING; ++y) {
        const uint32_t* from = bitmap.row(std::clamp(y, 0, bitmap.height - 1));
        uint32_t* to = std::fill_n(page.row(placement.y + y) + placement.x - PADDING, PADDING, from[0]);
        std::fill_n(std::copy_n(from, bitmap.width, to), PADDING, from[bitmap.width - 1]);
    }
}

void describe(Node region, const std::string& name, const Sprite& sprite, const Placement& placement) {
    region.append_attribute("name") = name.c_str();
    const std::pair<const char*, double> numbers[] = {{"x", placement.x},
                                                      {"y", placement.y},
                                                      {"width", sprite.bitmap.width},
                                                      {"height", sprite.bitmap.height},
                                                      {"density", sprite.density},
                                                      {"left", sprite.corner.x},
                                                      {"top", sprite.corner.y},
                                                      {"frameWidth", sprite.frame.x},
                                                      {"frameHeight", sprite.frame.y}};
    for (const auto& [key, number] : numbers) region.append_attribute(key) = Value(number).text().c_str();
    if (sprite.opaque) region.append_attribute("opaque") = 1;
}

}  // namespace

Page packPage(const std::vector<Drawing>& drawings, const std::vector<Sprite>& sprites) {
    std::map<std::string, size_t> byName;
    std::map<std::pair<int, std::string_view>, Placement> distinct;
    std::vector<const Placement*> placementOf;
    std::vector<Placement*> toPack;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (const auto [first, fresh] = byName.try_emplace(drawings[i].name, i); !fresh) {
            fail("{}: \"{}\" is also in {}", drawings[i].file, drawings[i].name, drawings[first->second].file);
        }
        const Bitmap& bitmap = sprites[i].bitmap;
        const std::string_view bytes(reinterpret_cast<const char*>(bitmap.texels.data()), bitmap.texels.size() * 4);
        const auto [entry, fresh] = distinct.try_emplace({bitmap.width, bytes}, Placement{&bitmap});
        if (fresh && !bytes.empty()) toPack.push_back(&entry->second);
        placementOf.push_back(&entry->second);
    }

    Page page{arrange(toPack)};
    for (const Placement* placement : toPack) paste(*placement, page.bitmap);

    pugi::xml_document layout;
    Node atlas = layout.append_child("TextureAtlas");
    atlas.append_attribute("width") = page.bitmap.width;
    atlas.append_attribute("height") = page.bitmap.height;
    for (const auto& [name, i] : byName) {
        atlas.append_child(pugi::node_pcdata).set_value("\n");
        describe(atlas.append_child("Region"), name, sprites[i], *placementOf[i]);
    }
    page.layout = toText(layout);
    return page;
}

}  // namespace bake
