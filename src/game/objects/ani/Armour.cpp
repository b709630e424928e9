#include "game/objects/ani/Armour.h"

#include <cctype>

#include <fmt/format.h>

namespace game {
namespace {

using enum rules::Part;

/// The slots "armor_head_0" to "armor_head_4", and so on.
struct SlotFamily {
    rules::Part part;
    std::string_view piece;
    int count;
};
constexpr SlotFamily FAMILIES[] = {
    {Head, "head", 5}, {Body, "body", 6}, {Body, "tail", 3}, {Body, "wing", 5},
    {Leg, "arm_l", 4}, {Leg, "arm_r", 4}, {Leg, "leg_l", 4}, {Leg, "leg_r", 4},
};

/// "a12" for grade A, variant 1, colour 2.
std::string lookOf(const EqpData& item) {
    return fmt::format("{:c}{}{}", std::tolower(rules::letterOf(item.grade())), item.sub(), item.color());
}

}  // namespace

void dressArmour(engine::SkeletonPlayer& unit, rules::Part part, const EqpPtr& item) {
    for (const auto& [wearer, piece, count] : FAMILIES) {
        if (wearer != part) continue;
        for (int i = 0; i < count; ++i) {
            engine::Slot* slot = unit.findSlot(fmt::format("armor_{}_{}", piece, i));
            if (!slot) continue;
            if (item)
                slot->setAttachment(fmt::format("{}_{}_{}", lookOf(*item), piece, i));
            else
                slot->clearAttachment();
        }
    }
    // The best body armour brings a tail of its own.
    if (engine::Slot* tail = unit.findSlot("a_tail_1"); tail && part == Body)
        tail->setAlpha(item && item->grade() == rules::Grade::S ? 0 : 1);
}

}  // namespace game
