#pragma once

#include <variant>
#include <vector>

#include "service/Account.h"
#include "service/Dice.h"

// Every odd that the service rolls. docs/protocol.md lists them for players.
namespace service {

/// How well an enhancement went, and what that makes of the materials' experience.
struct EnhanceLuck {
    const char* name;
    int expPercent;
};

/// An item of this code with rolled stats and no id yet.
Item rollStats(const rules::EqpCode& code, Dice& dice);
Item rollDraw(const rules::Draw& draw, Dice& dice);
/// One item for each part of the inventory, as the first story quests pay.
std::vector<Item> rollQuestSet(rules::Inventory inventory, Dice& dice);
/// An item only when the account has room for it, else an amount of some currency.
std::variant<rules::Price, Item> rollChest(rules::Chest chest, const Account& account, Dice& dice);
int rollGold(const rules::GoldOffer& offer, Dice& dice);
EnhanceLuck rollEnhanceLuck(Dice& dice);

void giveStartingKit(Account& account, Dice& dice);

}  // namespace service
