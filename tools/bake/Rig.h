#pragma once

#include <map>

#include "Source.h"
#include "engine/skeleton/SkeletonData.h"

namespace bake {

/// A skeleton, and the drawings of the regions that it names.
struct Rig {
    engine::SkeletonData skeleton;
    std::map<std::string, Drawing> pieces;
};

/// Every `<skeleton>` of the source, with pieces of that many texels to the point.
std::vector<Rig> readRigs(const Source& source, double density);

}  // namespace bake
