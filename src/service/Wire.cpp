/*
 * Words an account as the JSON pieces that answers are made of. rowsOf picks the items of one
 * inventory and passes each to rowOf; the other functions gather balances, counters, chests and
 * quest states. They read the account as it stands, so an action must finish its changes before it
 * calls them.
 */
#include "service/Wire.h"

#include "service/Protocol.h"

namespace service {

Json totalsOf(const Account& account) {
    Json totals{{"gold", account.gold},          {"user_gold", account.gold}, {"energy", account.energy},
                {"user_energy", account.energy}, {"jewel", account.jewels},   {"user_jewel", account.jewels},
                {"meat", account.meat}};
    for (const rules::Coupon coupon : rules::COUPONS) totals[coupon.key()] = account.coupons[coupon.index()];
    return totals;
}

Json userInfoOf(const Account& account) {
    Json info{{"tuto", account.tutorial ? "Y" : "N"},
              {"nick", account.nick},
              {"box_data", rules::joinChests(account.chests)},
              {"reset_flag", "N"}};
    forEachPublicCounter(account, [&](const std::string& name, int value) { info[name] = value; });
    return info;
}

Json questRecordOf(const Account& account) {
    Json record = Json::object();
    for (const rules::QuestGroup group : rules::QUEST_GROUPS) {
        std::vector<rules::QuestState> states;
        // A digit's place in the string is the quest's index; uploadQuests counts the places the
        // same way.
        for (int index = 0; index < rules::questCount(group); ++index) {
            states.push_back(account.questState({group, index}));
        }
        record[std::string(rules::keyOf(group))] = rules::questDigits(states);
    }
    return record;
}

Json rowOf(const Item& item) {
    // Bound by position: these names must keep the order of the members of stats, whatever order
    // the row lists them in.
    const auto& [att, def, sta, spd, ctd, ctp, atp] = item.stats;
    Json row{{"idx", item.idx}, {"code", item.code.text()}, {"att", att}, {"spd", spd}, {"ctd", ctd},
             {"ctp", ctp},      {"exp", item.exp}};
    row.update(item.inventory() == rules::SLOT_EQP ? Json{{"def", def}, {"sta", sta}} : Json{{"atp", atp}});
    return row;
}

Json rowsOf(const Account& account, rules::Inventory inventory) {
    Json rows = Json::array();
    for (const Item& item : account.items) {
        if (item.inventory() == inventory) rows.push_back(rowOf(item));
    }
    return rows;
}

}  // namespace service
