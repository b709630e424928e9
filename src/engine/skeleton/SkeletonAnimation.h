#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/skeleton/SkeletonPlayer.h"

namespace engine {

class TextureAtlas;

/// A skeleton in the display tree, in its first skin until told otherwise. It moves only once on the animation clock
/// (`scope.animate(*skeleton)`), and keeps its texture alive by itself.
class SkeletonAnimation : public DisplayObject, public SkeletonPlayer {
public:
    /// Throws `MissingAsset` if the atlas lacks one of its pictures.
    SkeletonAnimation(std::shared_ptr<const SkeletonData> data, const TextureAtlas& atlas);

    /// Throws `MissingAsset`.
    void setSkin(std::string_view name);
    const std::string& skin() const { return data().skins[_skin]; }

    /// Around what the present pose shows.
    Rect localBounds() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    const Region& regionOf(const PosedPiece& piece) const;

    /// For each slot: every skin of its first attachment, then of its second, and so on.
    std::vector<std::vector<Region>> _regions;
    size_t _skin = 0;
};

}  // namespace engine
