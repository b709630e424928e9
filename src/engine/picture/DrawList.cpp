/*
 * Turns display objects into vertices and batches, merging neighbours to save draw calls without
 * changing the drawing order. A region is added whole or as strips, and each quad is then culled,
 * checked for hiding the whole frame, and either joined to the last batch or given a new one. Only
 * the last batch can grow, so `reset` must come before the first quad of a frame.
 */
#include "engine/picture/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

/// A software rasteriser samples every texture of a batch at every pixel, so a batch mixes textures only while the
/// samples that it wastes are fewer than this share of the screen.
constexpr double WASTED_SAMPLES_SHARE = 0.07;
/// Drawing without blending is worth a batch of its own from this share of the screen.
constexpr double UNBLENDED_SHARE = 0.1;

// Gives `textureCount` when the texture is not in the batch, which is also the slot it would take
// next.
int slotOf(const DrawList::Batch& batch, const Texture* texture) {
    const auto begin = batch.textures.begin();
    return static_cast<int>(std::find(begin, begin + batch.textureCount, texture) - begin);
}

// Scales shares of 0 to 1 onto `whole`: for x 10 and width 200, a share at 0.25 of width 0.5 gives
// x 60 and width 100.
Rect partOf(const Rect& whole, const Rect& shares) {
    return Matrix{.a = whole.width, .d = whole.height, .tx = whole.x, .ty = whole.y}.apply(shares);
}

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

}  // namespace

void DrawList::reset(Size viewport) {
    _viewport = viewport;
    _vertices.clear();
    _batches.clear();
}

void DrawList::add(const DrawState& state, const Region& region) {
    // Turned strips could show cracks between them, and an opaque blend draws the empty parts too.
    if (!region.strips || !isUpright(state.matrix) || state.blend == BlendMode::Opaque)
        return add(state, region.trim, region.texture.get(), region.uv, region.opaque);
    for (const Rect& strip : *region.strips)
        add(state, partOf(region.trim, strip), region.texture.get(), partOf(region.uv, strip), false);
}

bool DrawList::joinsLastBatch(const Batch& quad, const Rect& box) const {
    if (_batches.empty()) return false;
    const Batch& last = _batches.back();
    // Different clips may share a batch when neither of them cuts the quad.
    const bool clipsAlike = last.clip == quad.clip || (last.clip.contains(box) && quad.clip.contains(box));
    if (!clipsAlike || last.blended != quad.blended || last.smooth != quad.smooth) return false;
    const bool isNew = quad.textures[0] && slotOf(last, quad.textures[0]) == last.textureCount;
    const int textureCount = last.textureCount + isNew;
    // On a screen of 1000 by 1000 the limit is 70000. Three textures over 30000 pixels count as
    // 60000 and fit, but over 40000 they count as 80000 and do not.
    const bool small = (last.area + quad.area) * std::max(textureCount - 1, 1) <=
                       WASTED_SAMPLES_SHARE * _viewport.width * _viewport.height;
    // Quads of one same texture, or all of plain colour, waste no samples and join at any size.
    const bool sameShader = textureCount <= 1 && last.textureCount == (quad.textures[0] != nullptr);
    return textureCount <= TEXTURES_PER_BATCH && (small || sameShader);
}

void DrawList::add(const DrawState& state, const Rect& rect, Texture* texture, const Rect& uv, bool opaque) {
    const Rect screen{0, 0, _viewport.width, _viewport.height};
    const Rect box = state.matrix.apply(rect);
    const Rect shown = box.intersection(state.clip);
    if (shown.empty() || state.alpha <= 0) return;

    const double area = shown.width * shown.height;
    const bool hidesAll =
        state.alpha >= 1 && (state.blend == BlendMode::Opaque || (opaque && state.blend != BlendMode::Add));
    // Whatever was listed before would be covered, so it is dropped. The small margin forgives
    // rounding at the edges. This must precede `quad`, whose `firstQuad` depends on the vertex
    // count.
    if (hidesAll && isUpright(state.matrix) && shown.inflated(0.01).contains(screen)) reset(_viewport);

    // The counts start at 0 and are filled in below, alike for a joined and a new batch. A small
    // opaque picture stays blended, which looks the same and lets it join its neighbours;
    // `BlendMode::Opaque` on a picture with empty parts never may.
    const Batch quad{.firstQuad = _vertices.size() / 4,
                     .textures = {texture},
                     .blended = !hidesAll || (opaque && area < UNBLENDED_SHARE * screen.width * screen.height),
                     .smooth = state.smooth,
                     .clip = state.clip,
                     .area = area};
    if (joinsLastBatch(quad, box))
        _batches.back().area += area;
    else
        _batches.push_back(quad);
    Batch& batch = _batches.back();
    ++batch.quadCount;
    const int slot = texture ? slotOf(batch, texture) : -1;
    // Holds for a texture new to the batch, including the first of a new one. Plain colour has
    // slot -1 and never matches.
    if (slot == batch.textureCount) batch.textures[batch.textureCount++] = texture;

    const auto f = [](double value) { return static_cast<float>(value); };
    const double alpha = std::min(state.alpha, 1.0);
    for (int corner = 0; corner < 4; ++corner) {
        // Bit 0 of the corner picks the right side and bit 1 the bottom.
        const int right = corner & 1, bottom = corner >> 1;
        const Point p = state.matrix.apply(Point{rect.x + right * rect.width, rect.y + bottom * rect.height});
        _vertices.push_back({f(p.x), f(p.y), f(uv.x + right * uv.width), f(uv.y + bottom * uv.height),
                             f(state.tint.r * alpha), f(state.tint.g * alpha), f(state.tint.b * alpha),
                             state.blend == BlendMode::Add ? 0 : f(alpha), f(slot)});
    }
}

}  // namespace engine
