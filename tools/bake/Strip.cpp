/*
 * Draws a film strip of a rig file: a row for each chosen animation, with cells that show it at
 * evenly spread frames. `writeStrip` first films the chosen rigs into rows of posed pieces, then
 * renders each region they use once. Only then can `layOut` measure the rows, as it needs the
 * sprites' bounds. The proof must hold all the rows, so it is made after that, and `draw` comes
 * last.
 */
#include "Strip.h"

#include <cmath>
#include <set>

#include "Proof.h"
#include "Rig.h"
#include "Value.h"
#include "engine/skeleton/Skeleton.h"

namespace bake {
namespace {

using engine::Matrix;
using engine::Rect;
using Sprites = std::map<std::string, Sprite>;

constexpr engine::Color TITLE = 0x7DFDFF;
constexpr engine::Color EVENT = 0xFFD84D;
constexpr double LARGEST_FITTED_ZOOM = 2;
// The view of a row grows from here, so it includes the origin and its width is never zero, by
// which `layOut` divides.
constexpr Rect AROUND_ORIGIN = {-10, -10, 20, 20};

struct Cell {
    std::string caption;
    /// The events since the cell before.
    std::string events;
    std::vector<std::pair<std::string, engine::PosedPiece>> pieces;
};

/// The poses of one animation.
struct Row {
    std::string title;
    std::vector<Cell> cells;
    /// What every cell shows, in the skeleton's coordinates.
    Rect view = AROUND_ORIGIN;
    double zoom = 1;
    size_t columns = 1;

    double cellWidth() const { return std::ceil(view.width * zoom) + Proof::GAP; }
    double cellHeight() const { return std::ceil(view.height * zoom) + Proof::CAPTION_HEIGHT; }
    double width() const { return cellWidth() * double(columns) + Proof::GAP; }
    double height() const {
        // The division rounds up: 8 cells in 3 columns take 3 lines.
        return Proof::CAPTION_HEIGHT + cellHeight() * double((cells.size() + columns - 1) / columns) + Proof::GAP;
    }
};

bool isChosen(const std::vector<std::string>& choice, const std::string& name) {
    return choice.empty() || std::ranges::count(choice, name) > 0;
}

void dress(engine::Skeleton& skeleton, const std::vector<std::string>& shown) {
    for (const std::string& pair : shown) {
        const auto words = split(pair, "=");
        engine::Slot* slot = words.size() == 2 ? skeleton.findSlot(words[0]) : nullptr;
        // A pair that does not fit is reported and skipped, as the same pairs go to every chosen
        // skeleton. The attachment "-" passes even when `setAttachment` refuses it.
        if (!slot || (!slot->setAttachment(words[1]) && words[1] != "-")) {
            fmt::print(stderr, "{} cannot show {}\n", skeleton.data().name, pair);
        }
    }
}

Row film(engine::Skeleton& skeleton, const engine::AnimationData& animation, size_t skin, int steps) {
    Row row{fmt::format("{}  {}  ({} frames)", skeleton.data().name, animation.name, animation.frames)};
    for (const auto& event : animation.events) row.title += fmt::format("   {}: {}", event.frame, event.name);
    double before = -1;
    for (int step = 0; step < steps; ++step) {
        // Spreads the steps from the first frame to the last: 14 frames in 8 steps give 0, 2, 4 up
        // to 14. A single step gives frame 0. Short animations repeat frames, which are skipped,
        // so 2 frames in 8 steps leave 0, 1 and 2.
        const double frame = std::round(animation.frames * step / std::max(steps - 1, 1));
        if (frame == before) continue;
        Cell& cell = row.cells.emplace_back(Cell{fmt::format("{}", frame)});
        for (const auto& event : animation.events) {
            // After the cell before and up to this one: with cells at 2 and 4, an event at 3 goes
            // to 4.
            if (event.frame > before && event.frame <= frame) cell.events += event.name + " ";
        }
        skeleton.pose({&animation, frame});
        for (const auto& piece : skeleton.pieces()) {
            cell.pieces.emplace_back(skeleton.data().slots[piece.slot].attachments[piece.attachment].regions[skin],
                                     piece);
        }
        before = frame;
    }
    return row;
}

void filmRig(const Rig& rig, const StripOptions& options, std::vector<Row>& rows) {
    const engine::SkeletonData& data = rig.skeleton;
    // The end of the name is enough, and the first match wins. A rig with at most one skin needs
    // no match and uses index 0.
    const auto named = std::ranges::find_if(data.skins, [&](const auto& name) { return name.ends_with(options.skin); });
    if (named == data.skins.end() && data.skins.size() > 1) fail("{} has no skin \"{}\"", data.name, options.skin);
    const size_t skin = named == data.skins.end() ? 0 : size_t(named - data.skins.begin());
    engine::Skeleton skeleton(std::make_shared<engine::SkeletonData>(data));
    dress(skeleton, options.shown);
    // The setup pose appears unasked only for a rig without animations; otherwise it must be
    // named.
    if ((data.animations.empty() || !options.animations.empty()) && isChosen(options.animations, "setup")) {
        rows.push_back(film(skeleton, {.name = "setup"}, skin, 1));
    }
    for (const auto& animation : data.animations) {
        if (isChosen(options.animations, animation.name))
            rows.push_back(film(skeleton, animation, skin, options.steps));
    }
}

Sprites renderShown(const std::vector<Row>& rows, const std::map<std::string, Drawing>& pieces, const Cache& cache) {
    std::set<std::string> names;
    for (const Row& row : rows) {
        for (const Cell& cell : row.cells) {
            for (const auto& piece : cell.pieces) names.insert(piece.first);
        }
    }
    std::vector<Drawing> drawings;
    for (const std::string& name : names) drawings.push_back(pieces.at(name));
    auto rendered = renderAll(drawings, cache);
    Sprites sprites;
    // `layOut` and `draw` look sprites up by region, so a drawing's name must equal its key in
    // `pieces`.
    for (size_t i = 0; i < drawings.size(); ++i) sprites[drawings[i].name] = std::move(rendered[i]);
    return sprites;
}

void layOut(Row& row, const Sprites& sprites, double zoom) {
    for (const Cell& cell : row.cells) {
        for (const auto& [region, piece] : cell.pieces) {
            const Sprite& sprite = sprites.at(region);
            const Rect ink = {sprite.corner.x, sprite.corner.y, sprite.frame.x, sprite.frame.y};
            row.view = row.view.united(piece.transform.apply(ink));
        }
    }
    // The extra pixel pays for the rounding up in `cellWidth`, so a fitted row stays on one line
    // unless its zoom is held at 0.1. A view 100 wide with room for 150 gets 1.5; with room for
    // 400 it stops at 2.
    const double room = Proof::WIDTH / double(row.cells.size()) - Proof::GAP - 1;
    row.zoom = zoom > 0 ? zoom : std::clamp(room / row.view.width, 0.1, LARGEST_FITTED_ZOOM);
    row.columns = std::clamp<size_t>(size_t(Proof::WIDTH / row.cellWidth()), 1, row.cells.size());
}

void draw(const Row& row, double top, const Sprites& sprites, Proof& proof) {
    proof.caption(Proof::GAP, top, row.title, TITLE);
    const double width = row.view.width * row.zoom, height = row.view.height * row.zoom;
    for (size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& cell = row.cells[i];
        const double x = Proof::GAP + row.cellWidth() * double(i % row.columns);
        const double y = top + Proof::CAPTION_HEIGHT + row.cellHeight() * double(i / row.columns);
        // Maps the view's corner to the panel's: with a view that starts at -10 and a zoom of 2,
        // the skeleton's origin lies 20 pixels inside, where the two lines below cross.
        const Matrix view = {row.zoom, 0, 0, row.zoom, x - row.view.x * row.zoom, y - row.view.y * row.zoom};
        proof.panel(x, y, width, height);
        proof.line(x, view.ty, width, 1);
        proof.line(view.tx, y, 1, height);
        for (const auto& [region, piece] : cell.pieces) {
            const Matrix m = view * piece.transform;
            proof.sprite(sprites.at(region), {m.a, m.b, m.c, m.d, m.tx, m.ty}, piece.color, piece.alpha,
                         piece.additive);
        }
        proof.caption(x, y + height, cell.caption);
        proof.caption(x + 4 * Proof::LETTER_WIDTH, y + height, cell.events, EVENT);
    }
}

}  // namespace

void writeStrip(const StripOptions& options, const Path& library, const Cache& cache) {
    std::vector<Row> rows;
    std::map<std::string, Drawing> pieces;
    // A zoom above the default density raises the density with it, so that the zoom alone does not
    // stretch the sprites; 0 leaves the default.
    for (Rig& rig : readRigs(Source(options.source, library), std::max(DEFAULT_DENSITY, options.zoom))) {
        if (!isChosen(options.skeletons, rig.skeleton.name)) continue;
        filmRig(rig, options, rows);
        // `merge` keeps the piece that is already there when two rigs use one name.
        pieces.merge(rig.pieces);
    }
    if (rows.empty()) fail("{}: there is no such skeleton or animation", options.source.string());
    const Sprites sprites = renderShown(rows, pieces, cache);

    Pair size;
    for (Row& row : rows) {
        layOut(row, sprites, options.zoom);
        size = {std::max(size.x, row.width()), size.y + row.height()};
    }
    Proof proof(size.x, size.y);
    double top = 0;
    for (const Row& row : rows) {
        draw(row, top, sprites, proof);
        top += row.height();
    }
    proof.save(options.output);
}

}  // namespace bake
