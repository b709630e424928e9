#include "engine/skeleton/SkeletonAtlas.h"

#include "engine/core/Embedded.h"

namespace engine {

SkeletonAtlas::SkeletonAtlas(std::string_view layout, std::string_view page)
    : _atlas(Texture::fromBaked(embedded(page)), embedded(layout)) {}

std::shared_ptr<SkeletonAnimation> SkeletonAtlas::make(std::string_view skeleton) {
    auto& data = _skeletons[std::string(skeleton)];
    if (!data) data = std::make_shared<SkeletonData>(SkeletonData::fromJson(embedded(skeleton)));
    return std::make_shared<SkeletonAnimation>(data, _atlas);
}

}  // namespace engine
