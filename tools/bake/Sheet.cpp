/*
 * Lays out chosen pictures and skeleton pieces in rows on one proof and saves it. The drawings are
 * gathered from one file or a folder, filtered by prefix and rendered. Their places are worked out
 * in a first pass, because the proof needs its size before anything can be drawn; the second pass
 * paints at those places, matching them by index.
 */
#include "Sheet.h"

#include <cmath>

#include "Proof.h"
#include "Rig.h"

namespace bake {
namespace {

std::vector<Drawing> chosenDrawings(const SheetOptions& options, const Path& library) {
    std::vector<Drawing> drawings;
    const auto offer = [&](Drawing& drawing) {
        const auto matches = [&](const std::string& prefix) { return drawing.name.starts_with(prefix); };
        if (!options.prefixes.empty() && std::ranges::none_of(options.prefixes, matches)) return;
        // Zooming in asks for more texels, so that the sheet stays sharp. A drawing with less than
        // the default density keeps it, so that it looks as coarse as it is.
        if (drawing.density >= DEFAULT_DENSITY) drawing.density = std::max(drawing.density, options.zoom);
        drawings.push_back(std::move(drawing));
    };
    const bool folder = std::filesystem::is_directory(options.source);
    for (const Path& file : folder ? filesUnder(options.source, ".svg") : std::vector{options.source}) {
        const Source source(file, library);
        for (Drawing& picture : source.pictures()) offer(picture);
        for (Rig& rig : readRigs(source, DEFAULT_DENSITY)) {
            for (auto& [name, piece] : rig.pieces) {
                // Takes off the skeleton's name before the prefixes are compared: "hero/arm.red"
                // is offered as "arm.red".
                piece.name.erase(0, name.find('/') + 1);
                offer(piece);
            }
        }
    }
    if (drawings.empty()) fail("{}: there is no such picture", options.source.string());
    return drawings;
}

}  // namespace

void writeSheet(const SheetOptions& options, const Path& library, const Cache& cache) {
    const auto drawings = chosenDrawings(options, library);
    const auto sprites = renderAll(drawings, cache);
    const double zoom = options.zoom;

    std::vector<Pair> places;
    Pair next = {Proof::GAP, Proof::GAP};
    Pair extent;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const double captionWidth = Proof::LETTER_WIDTH * static_cast<double>(drawings[i].name.size());
        // At zoom 2, a frame 30.2 wide with a name of 12 letters needs the larger of 60.4 and 78,
        // plus the gap: 84.
        const double width = std::ceil(std::max(sprites[i].frame.x * zoom, captionWidth)) + Proof::GAP;
        // The new row starts below the lowest bottom so far, not just below its neighbour. The
        // first picture never wraps, however wide it is.
        if (i > 0 && next.x + width > Proof::WIDTH) next = {Proof::GAP, extent.y};
        places.push_back(next);
        next.x += width;
        const double bottom = next.y + Proof::CAPTION_HEIGHT + std::ceil(sprites[i].frame.y * zoom) + Proof::GAP;
        extent = {std::max(extent.x, next.x), std::max(extent.y, bottom)};
    }

    Proof proof(extent.x, extent.y);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        const double x = places[i].x, y = places[i].y + Proof::CAPTION_HEIGHT;
        // With a size of its own, a drawing is shown from its origin, so its margins stay visible;
        // otherwise its corner goes to the panel's top left.
        const Pair topLeft = drawings[i].size ? Pair{} : sprite.corner;
        proof.caption(x, places[i].y, drawings[i].name);
        proof.panel(x, y, sprite.frame.x * zoom, sprite.frame.y * zoom);
        // The offset cancels the corner: at zoom 2 with x 6 and a corner at -5 it is 16, and the
        // corner lands on -10 + 16 = 6.
        proof.sprite(sprite, {zoom, 0, 0, zoom, x - topLeft.x * zoom, y - topLeft.y * zoom});
    }
    proof.save(options.output);
}

}  // namespace bake
