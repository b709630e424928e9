#pragma once

#include <optional>

#include "rules/Shop.h"
#include "rules/Upgrades.h"

// What the next purchase costs, and the checks made before it is sent. A check that fails tells the player why.

namespace game {

/// Where the player stands on something that is bought one level at a time.
struct UpgradeStep {
    int level = 0;
    /// Nothing at the top level.
    std::optional<rules::Price> price;
};

UpgradeStep nextStep(rules::Upgrade upgrade);
UpgradeStep nextStep(rules::Skill skill);
UpgradeStep nextStep(rules::ShopBuff buff);

/// Gold and jewels only: a lack of energy is left to the service.
bool checkFunds(rules::Price price);
bool checkStep(const UpgradeStep& step);
/// Whether the inventory has a slot for each item of the draw.
bool checkRoom(rules::Draw draw);

/// What a slot counter's plus button does: offers the next expansion, or says that there is none.
void offerMoreSlots(rules::Storage storage);

}  // namespace game
