#pragma once

#include <cstdint>

#include "service/Account.h"
#include "service/Protocol.h"

namespace service {

class Dice;
struct Config;

/// What an action works with. It changes `account` freely and returns its answer's own keys, or throws a `Refusal`.
struct Call {
    Account& account;
    Fields request;
    Dice& dice;
    const Config& config;
    std::int64_t now;
};

/// Takes the price from the account, or refuses with `whenShort`.
inline void pay(Account& account, rules::Price price, Refusal whenShort) {
    int& balance = account.balance(price.currency);
    if (balance < price.amount) throw whenShort;
    balance -= price.amount;
}

// Profile.cpp
Json gameInfo(const Call& call);
Json choosePilot(const Call& call);

// Shop.cpp
Json exchangeForGold(const Call& call);
Json buyMeat(const Call& call);
Json expandSlots(const Call& call);
Json upgradeUnit(const Call& call);
Json upgradeSkill(const Call& call);
Json upgradeBoost(const Call& call);

// Equipment.cpp
Json drawItems(const Call& call);
Json sellItem(const Call& call);
Json enhanceItem(const Call& call);
Json openChests(const Call& call);

// Battle.cpp
Json saveBattle(const Call& call);
Json useTimeMachine(const Call& call);

// Quests.cpp
Json uploadQuests(const Call& call);
Json claimQuest(const Call& call);
/// Marks the group's quests that hold right now, for the groups whose record can fall again.
void rememberClears(Account& account, rules::QuestGroup group);

// Gifts.cpp
Json checkIn(const Call& call);
Json rewardReview(const Call& call);
Json collectJewels(const Call& call);

}  // namespace service
