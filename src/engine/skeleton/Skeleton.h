#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/skeleton/Slot.h"

namespace engine {

/// One frame of an animation; without an animation, the setup pose.
struct Moment {
    const AnimationData* animation = nullptr;
    double frame = 0;
};

/// A picture of a posed skeleton.
struct PosedPiece {
    size_t slot;
    size_t attachment;
    /// From the picture's pivot to the skeleton's coordinates.
    Matrix transform;
    Color color;
    double alpha;
    bool additive;
};

/// Works out where a skeleton's bones and pictures are at any moment. It knows neither clock nor display.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *_data; }

    /// Null if there is no such slot.
    Slot* findSlot(std::string_view name);
    void setSlotsToSetupPose();
    /// Forgets what was set on slots where this animation keys them.
    void yieldSlotsTo(const AnimationData& animation);

    /// Poses the skeleton at `now`, its bones still `lag` (0 to 1) of the way back to where they were at `before`.
    void pose(Moment now, Moment before = {}, double lag = 0);

    // These tell of the last pose.
    const BonePose& localPose(size_t bone) const { return _locals[bone]; }
    const Matrix& boneTransform(size_t bone) const { return _transforms[bone]; }
    /// What can be seen, in drawing order.
    std::span<const PosedPiece> pieces() const { return _pieces; }

private:
    void poseBones(Moment moment, std::vector<BonePose>& locals) const;
    void poseSlots(Moment moment);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Slot> _slots;
    std::vector<SlotLook> _looks;
    std::vector<BonePose> _locals;
    std::vector<BonePose> _earlierLocals;
    std::vector<Matrix> _transforms;
    std::vector<PosedPiece> _pieces;
};

}  // namespace engine
