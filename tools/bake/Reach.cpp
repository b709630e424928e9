/*
 * Makes the end of a two-bone limb follow a path by working out rotations for every frame. The
 * animation is posed as it stands, the limb is bent towards the target by the law of cosines, and
 * the difference from the posed rotations becomes keys. The new tracks are appended only after the
 * last frame, so that the solution never feeds back into the poses it starts from.
 */
#include "Reach.h"

#include <cmath>

#include "Files.h"
#include "engine/skeleton/Skeleton.h"

namespace bake {
namespace {

using engine::BonePose;
using engine::Matrix;
using engine::Point;

double angleOf(Point direction) {
    return std::atan2(direction.y, direction.x) / engine::toRadians(1);
}

double lengthOf(Point direction) {
    return std::hypot(direction.x, direction.y);
}

Point positionOf(const BonePose& pose) {
    return {pose.x, pose.y};
}

Point scaledBy(const BonePose& pose, Point offset) {
    return {offset.x * pose.scaleX, offset.y * pose.scaleY};
}

double valueOr(const Keys& keys, double frame, double fallback) {
    return keys.empty() ? fallback : engine::Track{.keys = keys}.valueAt(frame);
}

/// Turns `upper` and `lower` so that `end` is at `target`, or as near as it gets; `target` is in the upper's parent.
void bendLimb(BonePose& upper, BonePose& lower, const BonePose& end, Point target, double bend) {
    // Bones need not lie along their own x axis, so the thigh is the offset to the lower bone and
    // the shin the offset to the end.
    const Point thigh = scaledBy(upper, positionOf(lower));
    const Point shin = scaledBy(lower, positionOf(end));
    const Point way = target - positionOf(upper);
    // The shin lies within both bones, so the upper one's scale applies to it too.
    const double a = lengthOf(thigh), b = lengthOf(scaledBy(upper, shin)), distance = lengthOf(way);
    // With a side of length zero there is no angle to work out, and the pose is left alone.
    if (a * b * distance == 0) return;
    // For sides 3 and 4 and a distance of 5 this is 18 / 30 = 0.6, or about 53 degrees at the hip.
    // At a distance of 10 it would be 1.55; clamped to 1, it stretches the limb straight towards
    // the target.
    const double cosine = std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.0, 1.0);
    upper.rotation = angleOf(way) - bend * std::acos(cosine) / engine::toRadians(1) - angleOf(thigh);
    // Uses the upper bone's new rotation, so it must come second.
    lower.rotation = angleOf(upper.matrix().inverse().apply(target) - positionOf(lower)) - angleOf(shin);
}

/// Keeps within half a turn of the key before, so that the bone never spins between frames.
void addTurn(Keys& keys, double frame, double turn) {
    const double before = keys.empty() ? 0 : keys.back().value;
    // After 170, a turn of -170 becomes 190: the remainder of -340 is 20, and the bone goes on the
    // short way.
    const double nearest = before + std::remainder(turn - before, 360);
    keys.push_back({frame, std::round(nearest * 100) / 100, engine::KeyEase::Linear});
}

}  // namespace

void solveReach(const Reach& reach, const engine::SkeletonData& data, engine::AnimationData& animation) {
    // The root is refused as the upper bone because the target is converted through the parent's
    // transform.
    if (reach.upper == 0 || data.bones[reach.lower].parent != reach.upper ||
        data.bones[reach.end].parent != reach.lower) {
        fail("in a <reach>, `end` must hang from `lower`, and `lower` from `upper`");
    }
    engine::Skeleton skeleton(
        std::make_shared<engine::SkeletonData>(engine::SkeletonData{.bones = data.bones, .slots = data.slots}));
    skeleton.pose({});
    // Read before the loop, while the skeleton is still in its setup pose.
    const Point rest = skeleton.boneTransform(reach.end).apply(Point{});

    std::pair<size_t, Keys> turns[] = {{reach.upper, {}}, {reach.lower, {}}, {reach.end, {}}};
    // Includes the closing frame: 10 frames give keys at 0 to 10.
    for (double frame = 0; frame < animation.frames + 1; ++frame) {
        skeleton.pose({&animation, frame});
        BonePose limb[] = {skeleton.localPose(reach.upper), skeleton.localPose(reach.lower),
                           skeleton.localPose(reach.end)};
        auto& [upper, lower, end] = limb;
        const Matrix& parent = skeleton.boneTransform(data.bones[reach.upper].parent);
        const Point target = {valueOr(reach.x, frame, rest.x), valueOr(reach.y, frame, rest.y)};
        // A flattened parent has no inverse. The limb then keeps its pose, and the turns for this
        // frame come out as nearly zero as the keys before allow.
        if (parent.a * parent.d != parent.b * parent.c) {
            bendLimb(upper, lower, end, parent.inverse().apply(target), reach.bend);
            if (!reach.rotation.empty()) {
                const Matrix wanted = BonePose{.rotation = valueOr(reach.rotation, frame, 0)}.matrix();
                // The wanted rotation is in the skeleton's coordinates, so everything above the
                // end bone is undone first, with the limb already bent.
                const Matrix local = (parent * upper.matrix() * lower.matrix()).inverse() * wanted;
                end.rotation = angleOf({local.a, local.b});
            }
        }
        for (size_t i = 0; i < std::size(limb); ++i) {
            // Only the difference is stored, since the track adds to the rotation that is already
            // there.
            addTurn(turns[i].second, frame, limb[i].rotation - skeleton.localPose(turns[i].first).rotation);
        }
    }
    for (const auto& [bone, keys] : turns) animation.tracks.push_back({engine::Channel::Rotation, bone, thinned(keys)});
}

}  // namespace bake
