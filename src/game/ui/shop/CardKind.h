#pragma once

namespace game {

/// What a card sells. Research has the first two: the unit's upgrades and the special skills.
enum class CardKind { Rauk, Upg, DrawE, DrawW, Item, Gold, Free };

}  // namespace game
