/*
 * Computes a pose from an animation frame: first each bone relative to its parent, then the bones
 * in the skeleton's coordinates, and last the visible pictures on the slots. The vectors are sized
 * once and run parallel to the bones or slots of the data, so one index serves them all.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>

namespace engine {
namespace {

std::span<const Track> tracksOf(Moment moment) {
    return moment.animation ? moment.animation->tracks : std::span<const Track>();
}

// Bone keys are relative to the setup pose: offsets add and scales multiply. Slot channels fall
// through.
void apply(Channel channel, double value, BonePose& pose) {
    switch (channel) {
        case Channel::X: pose.x += value; break;
        case Channel::Y: pose.y += value; break;
        case Channel::Rotation: pose.rotation += value; break;
        case Channel::ScaleX: pose.scaleX *= value; break;
        case Channel::ScaleY: pose.scaleY *= value; break;
        default: break;
    }
}

/// Turns the short way round.
BonePose mix(const BonePose& from, const BonePose& to, double t) {
    // The remainder lies between -180 and 180, so going from 350 to 10 degrees turns by 20 and is
    // at 360 halfway.
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t),
            from.rotation + std::remainder(to.rotation - from.rotation, 360) * t, std::lerp(from.scaleX, to.scaleX, t),
            std::lerp(from.scaleY, to.scaleY, t)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)),
      _slots(_data->slots.begin(), _data->slots.end()),
      _looks(_slots.size()),
      _locals(_data->bones.size()),
      _earlierLocals(_locals.size()),
      _transforms(_locals.size()) {
    // A slot yields one piece at most, so posing does not reallocate.
    _pieces.reserve(_slots.size());
}

// The pointer stays good for the skeleton's life, as `_slots` is not resized.
Slot* Skeleton::findSlot(std::string_view name) {
    const auto index = indexOfName(_data->slots, name);
    return index ? &_slots[*index] : nullptr;
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : _slots) slot.setToSetupPose();
}

// Only the channels that the animation keys go back to setup; the others keep what was set.
void Skeleton::yieldSlotsTo(const AnimationData& animation) {
    for (const Track& track : animation.tracks) {
        if (track.movesBone()) continue;
        Slot& slot = _slots[track.target];
        slot._resting[track.channel] = slot.data().setup[track.channel];
    }
}

void Skeleton::pose(Moment now, Moment before, double lag) {
    poseBones(now, _locals);
    if (lag > 0) poseBones(before, _earlierLocals);
    for (size_t i = 0; i < _locals.size(); ++i) {
        if (lag > 0) _locals[i] = mix(_locals[i], _earlierLocals[i], lag);
        // Bone 0 is the root. A parent must come before its children in the data, because its
        // transform is read here.
        _transforms[i] = i == 0 ? _locals[i].matrix() : _transforms[_data->bones[i].parent] * _locals[i].matrix();
    }
    poseSlots(now);
}

void Skeleton::poseBones(Moment moment, std::vector<BonePose>& locals) const {
    // Starting from setup each time keeps the offsets from piling up over frames.
    for (size_t i = 0; i < locals.size(); ++i) locals[i] = _data->bones[i].setup;
    for (const Track& track : tracksOf(moment)) {
        if (track.movesBone()) apply(track.channel, track.valueAt(moment.frame), locals[track.target]);
    }
}

void Skeleton::poseSlots(Moment moment) {
    for (size_t i = 0; i < _slots.size(); ++i) _looks[i] = _slots[i]._resting;
    for (const Track& track : tracksOf(moment)) {
        // Before its first key an attachment track leaves the resting picture: with a first key at
        // frame 5, frame 3 still shows it. Other channels take the track's value at once.
        const bool notYetShown = track.channel == Channel::Attachment && moment.frame < track.keys.front().frame;
        if (!track.movesBone() && !notYetShown) _looks[track.target][track.channel] = track.valueAt(moment.frame);
    }
    _pieces.clear();
    for (size_t i = 0; i < _slots.size(); ++i) {
        const SlotLook& look = _looks[i];
        const SlotData& slot = _slots[i].data();
        const auto attachment = _slots[i].attachmentIn(look);
        if (!attachment || look[Channel::Alpha] <= 0) continue;
        // The placement applies first, then the bone. Alpha above 1 is cut to 1.
        _pieces.push_back({i, *attachment, _transforms[slot.bone] * slot.attachments[*attachment].placement,
                           Color(look[Channel::Red], look[Channel::Green], look[Channel::Blue]),
                           std::min(look[Channel::Alpha], 1.0), slot.additive});
    }
}

}  // namespace engine
