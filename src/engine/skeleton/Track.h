#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// The shape of the way to a key. Baked skeletons store these numbers.
enum class KeyEase { Smooth, Linear, In, Out, Back, Step };

/// What a track animates: first the channels of a bone, then those of a slot. Baked skeletons store these numbers.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Attachment };

struct Key {
    double frame = 0;
    double value = 0;
    KeyEase ease = KeyEase::Smooth;
};

/// One value of one bone or slot over time.
struct Track {
    Channel channel = Channel::X;
    /// The index of the bone or slot.
    size_t target = 0;
    /// At least one, in order of time.
    std::vector<Key> keys;

    bool movesBone() const { return channel <= Channel::ScaleY; }
    /// The first and the last value hold before and after their keys.
    double valueAt(double frame) const;
};

}  // namespace engine
