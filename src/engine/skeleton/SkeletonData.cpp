/*
 * Converts skeletons to and from JSON, field by field except for tracks, which have a compact form
 * of their own. `fromJson` parses first and then checks the references between the parts, because
 * the animation code indexes bones, slots, regions and keys without checking again.
 */
#include "engine/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

namespace engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Matrix, a, b, c, d, tx, ty)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonePose, x, y, rotation, scaleX, scaleY)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BoneData, name, parent, setup)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AttachmentData, name, placement, regions)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SlotLook, values)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SlotData, name, bone, additive, setup, attachments)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EventData, name, frame)

// Keys are most of a skeleton, so a track is one flat array: channel, target, then frame, value and ease of each key.
void to_json(nlohmann::json& json, const Track& track) {
    json = {track.channel, track.target};
    for (const Key& key : track.keys) json.insert(json.end(), {key.frame, key.value, key.ease});
}

void from_json(const nlohmann::json& json, Track& track) {
    json.at(0).get_to(track.channel);
    json.at(1).get_to(track.target);
    // For example, [0, 2, 0, 5, 1, 10, 8, 0] is channel X of bone 2 with the keys (frame 0, value
    // 5, Linear) and (frame 10, value 8, Smooth). An incomplete last key makes `at` throw, which
    // `fromJson` reports as unreadable.
    for (size_t i = 2; i < json.size(); i += 3) track.keys.push_back({json.at(i), json.at(i + 1), json.at(i + 2)});
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnimationData, name, frames, tracks, events)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkeletonData, name, bones, slots, skins, animations)

namespace {

void require(bool holds, const std::string& part) {
    if (!holds) throw std::runtime_error("a skeleton is inconsistent at \"" + part + '"');
}

void checkReferences(const SkeletonData& data) {
    require(!data.bones.empty() && !data.skins.empty(), data.name);
    // Bone 0 is the root and is exempt, as it names itself. For the others, an earlier parent
    // rules out cycles.
    for (size_t i = 1; i < data.bones.size(); ++i) require(data.bones[i].parent < i, data.bones[i].name);
    for (const SlotData& slot : data.slots) {
        require(slot.bone < data.bones.size(), slot.name);
        for (const auto& attachment : slot.attachments) {
            require(attachment.regions.size() == data.skins.size(), attachment.name);
        }
    }
    for (const AnimationData& animation : data.animations) {
        // A length of zero would make the `fmod` in `SkeletonPlayer::skip` yield NaN, and a loop
        // would complete over and over without using up any time.
        require(animation.frames > 0, animation.name);
        for (const Track& track : animation.tracks) {
            // The same target number means a bone or a slot depending on the channel, so the
            // channel decides which count limits it. Keys may not be empty because
            // `Track::valueAt` reads the first one unconditionally.
            const size_t targets = track.movesBone() ? data.bones.size() : data.slots.size();
            require(track.channel <= Channel::Attachment && track.target < targets && !track.keys.empty(),
                    animation.name);
        }
    }
}

}  // namespace

SkeletonData SkeletonData::fromJson(std::string_view text) {
    try {
        auto data = nlohmann::json::parse(text).get<SkeletonData>();
        checkReferences(data);
        return data;
    } catch (const nlohmann::json::exception& error) {
        // Only parser and conversion errors are reworded here; the error from `require` is already
        // a `std::runtime_error` and passes through.
        throw std::runtime_error(std::string("a skeleton cannot be read: ") + error.what());
    }
}

std::string SkeletonData::toJson() const {
    return nlohmann::json(*this).dump();
}

}  // namespace engine
