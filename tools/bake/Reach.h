#pragma once

#include "Keys.h"
#include "engine/skeleton/SkeletonData.h"

namespace bake {

/// A limb of two bones whose end must follow a path in the skeleton's coordinates.
struct Reach {
    size_t upper;
    size_t lower;
    size_t end;
    /// Without keys, the end stays where the setup pose has it.
    Keys x;
    Keys y;
    /// Without keys, the end turns with the limb.
    Keys rotation;
    /// 1 puts the knee of a hanging leg to the right, -1 to the left.
    double bend;
};

/// Adds the rotation tracks that do it to the animation, on top of what is there.
void solveReach(const Reach& reach, const engine::SkeletonData& skeleton, engine::AnimationData& animation);

}  // namespace bake
