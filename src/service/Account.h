#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rules/Chests.h"
#include "rules/Quests.h"
#include "rules/Shop.h"
#include "rules/Upgrades.h"

namespace service {

/// An owned piece of armour or weapon part, with its stats at level 1.
struct Item {
    int idx = 0;
    rules::EqpCode code;
    rules::EqpStats stats;
    int exp = 0;

    int level() const { return rules::eqpLevel(code.grade, exp); }
    rules::Inventory inventory() const { return rules::inventoryOf(code.part); }
    bool operator==(const Item&) const = default;
};

/// How an account is found again when the game has lost its number.
struct Device {
    std::string deviceId;
    std::string adId;
    bool operator==(const Device&) const = default;
};

/// A quest's group, and its index there.
using QuestId = std::pair<rules::QuestGroup, int>;

/// Everything that the service keeps about one player.
struct Account {
    std::string custno;
    Device device;
    std::string nick;
    bool tutorial = true;
    int pilot = -1;

    int gold = 0;
    int energy = 0;
    int jewels = 0;
    int meat = 0;
    std::array<int, rules::COUPONS.size()> coupons{};  ///< By `Coupon::index`.

    int stage = 0;  ///< Counted from 0, like `bestStage`.
    int bestStage = 0;
    int kills = 0;
    int bestDamage = 0;
    int bestCombo = 0;
    int timeMachineUses = 0;
    int unitExp = 0;
    std::array<int, 2> pilotExp{};

    std::array<int, rules::RAUK_UP_SLOT_NUM> upgradeLevels{};
    std::array<int, rules::SKILL_SLOT_NUM> skillLevels{};
    std::array<int, rules::SHOP_BUFF_SLOT_NUM> boostLevels{};

    int armourSlots = rules::ruleOf(rules::Storage::Armour).initial;
    int weaponSlots = rules::ruleOf(rules::Storage::Weapons).initial;
    int chestSlots = rules::ruleOf(rules::Storage::Chests).initial;
    std::vector<Item> items;
    int lastItemIdx = 0;
    std::vector<rules::Chest> chests;

    std::map<QuestId, rules::QuestState> quests;  ///< A quest that is not listed is ready.
    int checkIns = 0;
    int lastCheckInDay = -1;  ///< Days since 1970.
    int reviewed = 0;
    int waitingJewels = 0;       ///< Earned outside the game and not yet collected.
    std::string lastCheckpoint;  ///< As it was applied, so that a repeat is recognised.

    int& balance(rules::Currency currency);
    int& capacity(rules::Storage storage);
    int freeSlots(rules::Inventory inventory) const;
    rules::QuestState questState(QuestId quest) const;
    /// Gives the item its id and stores it, whether or not there is room.
    const Item& add(Item item);

    bool operator==(const Account&) const = default;
};

/// Adds to a count, stopping at the largest number that the protocol carries.
void credit(int& count, int amount);

/// Calls `visit(name, number)` for each number that the game is told at login, under its name on the wire.
template <typename MaybeConstAccount, typename Visit>
void forEachPublicCounter(MaybeConstAccount& account, Visit visit) {
    visit("user_char", account.pilot);
    visit("user_gold", account.gold);
    visit("user_energy", account.energy);
    visit("jewel", account.jewels);
    visit("item_0", account.meat);
    visit("now_stage0", account.stage);
    visit("max_stage0", account.bestStage);
    visit("max_kill", account.kills);
    visit("max_damage", account.bestDamage);
    visit("max_combo", account.bestCombo);
    visit("time_ma_num", account.timeMachineUses);
    visit("rauk_exp", account.unitExp);
    visit("slot_eqp", account.armourSlots);
    visit("slot_wea", account.weaponSlots);
    visit("slot_box", account.chestSlots);
    visit("google", account.reviewed);
    for (const rules::Coupon coupon : rules::COUPONS) visit(coupon.key(), account.coupons[coupon.index()]);

    const auto visitNumbered = [&](const std::string& prefix, auto& numbers) {
        for (std::size_t i = 0; i < numbers.size(); ++i) visit(prefix + std::to_string(i), numbers[i]);
    };
    visitNumbered("char_exp", account.pilotExp);
    visitNumbered("d_up_lv_", account.upgradeLevels);
    visitNumbered("skil_lv_", account.skillLevels);
    visitNumbered("buff_lv_", account.boostLevels);
}

/// The same for every number that is stored. The names are the store's keys.
template <typename MaybeConstAccount, typename Visit>
void forEachCounter(MaybeConstAccount& account, Visit visit) {
    forEachPublicCounter(account, visit);
    visit("last_item_idx", account.lastItemIdx);
    visit("check_ins", account.checkIns);
    visit("last_check_in_day", account.lastCheckInDay);
    visit("waiting_jewels", account.waitingJewels);
}

}  // namespace service
