#pragma once

#include "game/Prelude.h"
#include "game/custom/InGameConst.h"
#include "rules/Equipment.h"

namespace game {

/// An item at the size of the lobby unit.
const Region& itemPicture(const rules::EqpCode& code);
/// The bare mount that stands in for a missing half of the weapon pod.
const Region& emptyMountPicture(rules::Part half);
/// An item at the size of an inventory cell.
const Region& itemThumbnail(const rules::EqpCode& code);
/// Where a part sits on the lobby unit.
const InGameConst::EqpPos& placeOnUnit(rules::Part part);

}  // namespace game
