#pragma once

#include <future>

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
    /// Parses these entries off the main thread, so that making them later is quick.
    void readAhead(std::vector<std::string> skeletons);

private:
    using Skeletons = std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>;

    TextureAtlas _atlas;
    Skeletons _skeletons;
    std::future<Skeletons> _reading;
};

}  // namespace engine
