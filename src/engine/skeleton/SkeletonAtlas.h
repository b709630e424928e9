#pragma once

#include "engine/picture/TextureAtlas.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

/// The baked atlas of one family of skeletons, and the maker of its members. Unknown names throw `MissingAsset`.
class SkeletonAtlas {
public:
    /// From the entries of its layout and its page: "MonAtlas", "MonAtlasTexture".
    SkeletonAtlas(std::string_view layout, std::string_view page);

    /// A new skeleton in its setup pose, from an entry such as "MonJson1", which is parsed only the first time.
    std::shared_ptr<SkeletonAnimation> make(std::string_view skeleton);

private:
    TextureAtlas _atlas;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> _skeletons;
};

}  // namespace engine
