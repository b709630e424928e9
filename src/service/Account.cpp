/*
 * Gives access to an account's balances, capacities, items and quest states by enum or id, and
 * adds to counts without overflow.
 */
#include "service/Account.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace service {

// The temporary array holds pointers to the members, so the returned reference outlives it. Its
// order must match Currency.
int& Account::balance(rules::Currency currency) {
    return *std::array{&gold, &energy, &jewels}[rules::indexOf(currency)];
}

int& Account::capacity(rules::Storage storage) {
    return *std::array{&armourSlots, &weaponSlots, &chestSlots}[rules::indexOf(storage)];
}

int Account::freeSlots(rules::Inventory inventory) const {
    const int slots = inventory == rules::SLOT_EQP ? armourSlots : weaponSlots;
    // Can be negative, since add ignores capacity.
    return slots - static_cast<int>(std::ranges::count(items, inventory, &Item::inventory));
}

rules::QuestState Account::questState(QuestId quest) const {
    const auto found = quests.find(quest);
    return found == quests.end() ? rules::QUEST_READY : found->second;
}

const Item& Account::add(Item item) {
    // Ids count upwards from 1.
    item.idx = ++lastItemIdx;
    return items.emplace_back(item);
}

void credit(int& count, int amount) {
    count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, std::numeric_limits<int>::max()));
}

}  // namespace service
