/*
 * Resolves every picture of a skeleton to an atlas region once, in the constructor, so that
 * drawing and measuring only index a table. Both ask `posed()` for the pieces of the present
 * moment and look each one up through `regionOf`, and changing the skin merely selects other
 * entries of the table.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Embedded.h"
#include "engine/picture/TextureAtlas.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> skeleton, const TextureAtlas& atlas)
    : SkeletonPlayer(std::move(skeleton)) {
    for (const SlotData& slot : data().slots) {
        auto& regions = _regions.emplace_back();
        for (const AttachmentData& attachment : slot.attachments) {
            for (const std::string& name : attachment.regions) regions.push_back(atlas.get(name));
        }
    }
}

void SkeletonAnimation::setSkin(std::string_view name) {
    const auto& skins = data().skins;
    const auto found = std::ranges::find(skins, name);
    if (found == skins.end()) throw MissingAsset(data().name + " skin " + std::string(name));
    _skin = static_cast<size_t>(found - skins.begin());
}

const Region& SkeletonAnimation::regionOf(const PosedPiece& piece) const {
    // The skins of one attachment lie side by side: with 3 skins, attachment 2 in skin 1 is at 2 *
    // 3 + 1 = 7. This relies on each attachment naming exactly one region per skin, which
    // `SkeletonData::fromJson` enforces.
    return _regions[piece.slot][piece.attachment * data().skins.size() + _skin];
}

Rect SkeletonAnimation::localBounds() const {
    Rect bounds;
    for (const PosedPiece& piece : posed().pieces())
        bounds = bounds.united(piece.transform.apply(regionOf(piece).trim));
    return bounds;
}

void SkeletonAnimation::draw(DrawList& list, const DrawState& state) {
    DrawState own = state;
    for (const PosedPiece& piece : posed().pieces()) {
        own.matrix = state.matrix * piece.transform;
        own.tint = state.tint * piece.color;
        own.alpha = state.alpha * piece.alpha;
        // An additive piece overrides the blend mode it would otherwise inherit.
        own.blend = piece.additive ? BlendMode::Add : state.blend;
        list.add(own, regionOf(piece));
    }
}

}  // namespace engine
