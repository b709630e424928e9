/*
 * Converts a battle checkpoint to and from JSON. One table pairs each number's key with its
 * member, and both directions walk it, so they agree on names. The account and the chests are
 * handled apart, and the request form differs from the record only in its chests.
 */
#include "game/gameManager/BattleSnapshot.h"

#include <nlohmann/json.hpp>

#include "game/util/JsonRead.h"

namespace game {
namespace {

using nlohmann::json;

struct NumberField {
    const char* key;
    int BattleSnapshot::*member;
};

// A number left out of this table is neither saved nor restored. Adding one makes records saved
// without its key unreadable, since `fromRecord` demands each key.
constexpr NumberField NUMBERS[] = {
    {"svr_t", &BattleSnapshot::svrTime},     {"gold", &BattleSnapshot::gold},
    {"jewel", &BattleSnapshot::jewel},       {"energy", &BattleSnapshot::energy},
    {"charExp0", &BattleSnapshot::charExp0}, {"charExp1", &BattleSnapshot::charExp1},
    {"nowStage", &BattleSnapshot::nowStage}, {"maxStage", &BattleSnapshot::maxStage},
    {"kill", &BattleSnapshot::kill},         {"damage", &BattleSnapshot::damage},
    {"combo", &BattleSnapshot::combo},       {"rauk_lv", &BattleSnapshot::raukLv},
    {"rauk_exp", &BattleSnapshot::raukExp},  {"item_0", &BattleSnapshot::meat},
};

}  // namespace

json BattleSnapshot::toRecord() const {
    json record{{"custno", custno}, {"box", json::array()}};
    for (const auto& [key, member] : NUMBERS) record[key] = this->*member;
    for (rules::Chest chest : box) record["box"].push_back(rules::idOf(chest));
    return record;
}

json BattleSnapshot::toRequest() const {
    json record = toRecord();
    record["box"] = rules::joinChests(box);
    return record;
}

std::optional<BattleSnapshot> BattleSnapshot::fromRecord(const json& record) {
    // The chests must be an array, so the joined form made by `toRequest` is not accepted back.
    if (!valueAt(record, "custno").is_string() || !valueAt(record, "box").is_array()) return std::nullopt;
    BattleSnapshot snapshot{.custno = textAt(record, "custno")};
    for (const auto& [key, member] : NUMBERS) {
        if (!valueAt(record, key).is_number()) return std::nullopt;
        snapshot.*member = intAt(record, key);
    }
    for (const json& id : valueAt(record, "box")) {
        // An id that is no string or names no chest is skipped; it does not reject the record.
        const auto chest = id.is_string() ? rules::parseChest(id.get<std::string>()) : std::nullopt;
        if (chest) snapshot.box.push_back(*chest);
    }
    return snapshot;
}

}  // namespace game
