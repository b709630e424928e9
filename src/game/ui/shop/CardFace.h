#pragma once

#include <optional>
#include <string>

#include "game/ui/shop/CardKind.h"
#include "rules/Shop.h"

namespace game {

/// What a card says for the player's present state, in the player's language.
struct CardFace {
    static CardFace of(CardKind kind, int idx);

    std::string title;
    std::string description;
    /// Markup.
    std::string info;
    /// Nothing on a free offer. At the top level only its currency shows.
    std::optional<rules::Price> price;
    bool atTopLevel = false;
    /// The coupons that stand in for the price.
    int freeDraws = 0;
};

}  // namespace game
