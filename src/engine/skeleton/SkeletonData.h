#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/skeleton/Track.h"

namespace engine {

/// Where a bone stands in its parent; the rotation is in degrees.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    Matrix matrix() const { return Matrix::place({x, y}, toRadians(rotation), scaleX, scaleY); }
};

struct BoneData {
    std::string name;
    /// Always an earlier bone; the root names itself.
    size_t parent = 0;
    BonePose setup;
};

/// A picture that a slot can show.
struct AttachmentData {
    std::string name;
    /// From the picture's pivot to the slot's bone.
    Matrix placement;
    /// The atlas region for each skin.
    std::vector<std::string> regions;
};

/// The values of a slot's channels, from `Channel::Red` on.
class SlotLook {
public:
    /// The value of `Channel::Attachment` in an empty slot.
    static constexpr double NOTHING = -1;

    double& operator[](Channel channel) { return values[size_t(channel) - size_t(Channel::Red)]; }
    double operator[](Channel channel) const { return values[size_t(channel) - size_t(Channel::Red)]; }

    std::array<double, 5> values = {1, 1, 1, 1, NOTHING};
};

struct SlotData {
    std::string name;
    size_t bone = 0;
    bool additive = false;
    SlotLook setup;
    std::vector<AttachmentData> attachments;
};

struct EventData {
    std::string name;
    double frame = 0;
};

struct AnimationData {
    std::string name;
    /// Its length, at 60 frames a second.
    double frames = 1;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<EventData> events;
};

/// All that the skeletons of one kind share: bones, slots in drawing order, skins and animations.
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    /// At least one; a skeleton without skins has one with an empty name.
    std::vector<std::string> skins;
    std::vector<AnimationData> animations;

    /// Throws `std::runtime_error` unless the text is a whole and consistent skeleton.
    static SkeletonData fromJson(std::string_view text);
    std::string toJson() const;
};

/// The place of the item with that name.
template <class Item>
std::optional<size_t> indexOfName(const std::vector<Item>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return i;
    }
    return std::nullopt;
}

}  // namespace engine
