#pragma once

#include "Xml.h"
#include "engine/skeleton/SkeletonData.h"

namespace bake {

/// Reads an expanded `<animation>` of a skeleton whose bones and slots are known.
engine::AnimationData readAnimation(Node node, const engine::SkeletonData& skeleton);

/// The place of the bone, slot or attachment of that name; fails if there is none.
template <class Item>
size_t placeOf(const std::vector<Item>& items, std::string_view name, std::string_view kind) {
    const auto index = engine::indexOfName(items, name);
    if (!index) fail("there is no {} \"{}\"", kind, name);
    return *index;
}

/// The value of a slot's attachment channel for a `show` word.
double shownValue(const engine::SlotData& slot, const std::string& word);

}  // namespace bake
