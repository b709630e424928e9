/*
 * Packs sprites into one atlas bitmap and writes the XML that describes their regions. Equal
 * bitmaps are first merged into one placement, which moves to the common section as soon as
 * drawings of different languages share it. The placements are then packed at many trial widths,
 * and the cheapest width is packed once more to fix the positions. Only after that can the page be
 * sized, the texels pasted and the regions described, because all three read those positions.
 */
#include "Page.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "InkStrips.h"
#include "Value.h"

namespace bake {
namespace {

/// Texels around each sprite that repeat its edge, so that filtering picks up neither a neighbour nor a seam.
constexpr int PADDING = 2;
constexpr int WIDTH_STEP = 37;
// A placement is shifted down by its language's number times a section's rows, so languages must
// be numbered from 0 to below this.
constexpr int LANGUAGE_SECTIONS = 3;

struct Placement {
    const Bitmap* bitmap;
    /// Set when only that language shows it.
    std::optional<int> language;
    // The bitmap's own top left texel, inside the padding; relative to its section until
    // `packInto` has seen them all.
    int x = 0;
    int y = 0;
};

/// The top edge of what has been packed, as runs of equal height from left to right.
class Skyline {
public:
    explicit Skyline(int width) : _width(width) {}

    /// Takes the highest free place, and the leftmost among equals.
    TexelRect take(int width, int height) {
        // The width must not exceed the skyline's. The run at 0 is never erased, so a place is
        // then always found and replaces this impossible height.
        TexelRect best = {0, INT32_MAX, width, height};
        for (auto run = _runs.begin(); run != _runs.end() && run->first + width <= _width; ++run) {
            int y = 0;
            // The rectangle rests on the highest of the runs that it spans.
            for (auto under = run; under != _runs.end() && under->first < run->first + width; ++under) {
                y = std::max(y, under->second);
            }
            if (y < best.y) best = {run->first, y, width, height};
        }
        const int end = best.x + width;
        // What lies right of the rectangle must keep its height, so a run is started there before
        // the covered ones are erased. In a skyline 100 wide, taking 30 x 10 turns {0: 0} into {0:
        // 10, 30: 0}; taking 40 x 5 then lands at x 30 and gives {0: 10, 30: 5, 70: 0}.
        _runs.try_emplace(end, std::prev(_runs.upper_bound(end))->second);
        _runs.erase(_runs.upper_bound(best.x), _runs.find(end));
        _runs[best.x] = best.y + height;
        return best;
    }

private:
    int _width;
    std::map<int, int> _runs = {{0, 0}};
};

/// A page's width, and the heights of its common section and of each language's.
struct PageShape {
    int width = 1;
    int commonRows = 1;
    int languageRows = 0;

    int loadedRows() const { return commonRows + languageRows; }
};

// Packs each language on a skyline of its own, beside the common one. All language sections get
// the height of the tallest, so that one can be found by multiplying.
PageShape packInto(int width, const std::vector<Placement*>& placements) {
    PageShape shape;
    std::map<std::optional<int>, Skyline> sections;
    for (Placement* placement : placements) {
        Skyline& skyline = sections.try_emplace(placement->language, width).first->second;
        const auto place =
            skyline.take(placement->bitmap->width + 2 * PADDING, placement->bitmap->height + 2 * PADDING);
        placement->x = place.x + PADDING;
        placement->y = place.y + PADDING;
        int& rows = placement->language ? shape.languageRows : shape.commonRows;
        rows = std::max(rows, place.y + place.height);
        shape.width = std::max(shape.width, place.x + place.width);
    }
    // Needs the final height of both kinds of section, hence a second pass. With 100 common rows
    // and 40 per language, language 2 starts at row 180.
    for (Placement* placement : placements) {
        if (placement->language) placement->y += shape.commonRows + *placement->language * shape.languageRows;
    }
    return shape;
}

/// Gives every placement its position.
PageShape arrange(std::vector<Placement*> placements) {
    double area = 0;
    int widest = 1;
    for (const Placement* placement : placements) {
        area += double(placement->bitmap->width + 2 * PADDING) * (placement->bitmap->height + 2 * PADDING);
        widest = std::max(widest, placement->bitmap->width + 2 * PADDING);
    }
    if (widest > WIDEST_PAGE) fail("a picture is {} texels wide, and a page at most {}", widest, WIDEST_PAGE);
    // Tall ones go first, so that lower ones can fill in beside them. The list is a copy, so the
    // caller's order stays as it was.
    std::ranges::stable_sort(placements, std::greater(), [](const Placement* p) { return p->bitmap->height; });

    // Large sprites pack well only at certain widths, so many are tried.
    std::vector<int> widths = {WIDEST_PAGE};
    // Starts at half the side of a square with the total area, but never below the widest sprite.
    // An area of 1,000,000 gives 500, 537, 574 and so on, besides the widest page, which is tried
    // in any case.
    for (int width = std::max(widest, static_cast<int>(std::sqrt(area) / 2)); width < WIDEST_PAGE;
         width += WIDTH_STEP) {
        widths.push_back(width);
    }
    // Compared from left to right, with false before true: fitting the height matters most, then
    // avoiding a power of two, then the area. The width is the one really used, which may be less
    // than the one tried.
    const auto cost = [&](int width) {
        const PageShape shape = packInto(width, placements);
        // Software GL compiles its shaders anew for a texture with a side that is a power of two.
        return std::tuple(shape.loadedRows() > TALLEST_PAGE, std::has_single_bit(unsigned(shape.width)),
                          int64_t(shape.width) * shape.loadedRows());
    };
    // Every trial overwrites the same placements, so the winner must be packed again, last.
    const PageShape shape = packInto(std::ranges::min(widths, {}, cost), placements);
    if (shape.loadedRows() > TALLEST_PAGE) {
        fail("the pictures need {} x {} texels, and a page is at most {} high; lower the density of the largest",
             shape.width, shape.loadedRows(), TALLEST_PAGE);
    }
    return shape;
}

// Copies a bitmap along with its border. Rows outside it repeat the first or last one. The bitmap
// must not be empty, as there would be no edge to repeat; `packPage` leaves empty ones out.
void paste(const Placement& placement, Bitmap& page) {
    const Bitmap& bitmap = *placement.bitmap;
    for (int y = -PADDING; y < bitmap.height + PADDING; ++y) {
        const uint32_t* from = bitmap.row(std::clamp(y, 0, bitmap.height - 1));
        // `fill_n` and `copy_n` return the place after what they wrote, so left border, row and
        // right border follow on from each other.
        uint32_t* to = std::fill_n(page.row(placement.y + y) + placement.x - PADDING, PADDING, from[0]);
        std::fill_n(std::copy_n(from, bitmap.width, to), PADDING, from[bitmap.width - 1]);
    }
}

void describe(Node region, const Drawing& drawing, const Sprite& sprite, const Placement& placement) {
    region.append_attribute("name") = drawing.name.c_str();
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
    // The strips are relative to the sprite's bitmap, not to the page.
    for (const auto& [x, y, width, height] : inkStrips(sprite.bitmap)) {
        Node strip = region.append_child("Strip");
        for (const auto& [key, number] : {std::pair{"x", x}, {"y", y}, {"width", width}, {"height", height}})
            strip.append_attribute(key) = number;
    }
    // This is the drawing's language, not the placement's: a region can name a language and still
    // lie in the common section, when its texels are shared.
    if (!drawing.language) return;
    region.append_attribute("language") = *drawing.language;
    region.append_attribute("korean") = drawing.korean.c_str();
}

}  // namespace

Page packPage(const std::vector<Drawing>& drawings, const std::vector<Sprite>& sprites) {
    // Sorted by name, so the order of regions in the layout does not depend on the order of the
    // drawings.
    std::map<std::string, size_t> byName;
    // The keys are views into the sprites' texels, which must stay put meanwhile. A map never
    // moves its entries, so the pointers to them below remain valid as it grows. Width and bytes
    // together settle the height as well.
    std::map<std::pair<int, std::string_view>, Placement> distinct;
    std::vector<const Placement*> placementOf;
    std::vector<Placement*> toPack;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (const auto [first, fresh] = byName.try_emplace(drawings[i].name, i); !fresh) {
            fail("{}: \"{}\" is also in {}", drawings[i].file, drawings[i].name, drawings[first->second].file);
        }
        const Bitmap& bitmap = sprites[i].bitmap;
        const std::string_view bytes(reinterpret_cast<const char*>(bitmap.texels.data()), bitmap.texels.size() * 4);
        const auto [entry, fresh] =
            distinct.try_emplace({bitmap.width, bytes}, Placement{&bitmap, drawings[i].language});
        // Once reset, it stays so: a later drawing with a language differs again, and one without
        // agrees.
        if (entry->second.language != drawings[i].language) entry->second.language.reset();
        // An empty sprite takes no room and keeps position 0, 0, but still gets its region.
        if (fresh && !bytes.empty()) toPack.push_back(&entry->second);
        placementOf.push_back(&entry->second);
    }

    const PageShape shape = arrange(toPack);
    // Holds all the language sections, whereas the height limit in `arrange` counts just one of
    // them, as only one is loaded.
    Page page{{shape.width, shape.commonRows + LANGUAGE_SECTIONS * shape.languageRows}};
    for (const Placement* placement : toPack) paste(*placement, page.bitmap);

    pugi::xml_document layout;
    Node atlas = layout.append_child("TextureAtlas");
    atlas.append_attribute("width") = page.bitmap.width;
    atlas.append_attribute("height") = page.bitmap.height;
    atlas.append_attribute("commonRows") = shape.commonRows;
    atlas.append_attribute("languageRows") = shape.languageRows;
    for (const auto& [name, i] : byName) {
        atlas.append_child(pugi::node_pcdata).set_value("\n");
        describe(atlas.append_child("Region"), drawings[i], sprites[i], *placementOf[i]);
    }
    page.layout = toText(layout);
    return page;
}

}  // namespace bake
