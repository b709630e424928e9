#include "game/gameManager/EqpMgr.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "game/Language.h"
#include "game/gameManager/DataMgr.h"
#include "game/util/JsonRead.h"
#include "rules/Quests.h"

namespace game {
namespace {

using nlohmann::json;

constexpr int COLOR_NUM = 3;
constexpr int WEAPON_VARIANT_NUM = 2;

constexpr std::array<Text, rules::PARTS.size()> PART_WORDS{{
    {"급 머리", " level Head", "等級頭"},
    {"급 몸", " level Body", "等級体"},
    {"급 다리", " level Leg", "等級足鎧"},
    {"급 무기앞", " level F-Weapon", "等級武器前"},
    {"급 무기뒤", " level B-Weapon", "等級武器裏"},
}};
constexpr std::array<Text, COLOR_NUM> COLOR_WORDS{{
    {" - 레드", " - Red", " - 赤"},
    {" - 옐로우", " - Yellow", " - 黄"},
    {" - 블루", " - Blue", " - 青"},
}};
constexpr std::array<Text, COLOR_NUM> KIND_WORDS{{
    {" - 기관총", " - Gun", " - 機関銃"},
    {" - 미사일", " - Missile", " - ミサイル"},
    {" - 레이저", " - Laser", " - レーザー"},
}};

rules::EqpStats readStats(const json& row, rules::Inventory inventory) {
    const bool armour = inventory == rules::SLOT_EQP;
    return {
        .att = intAt(row, "att"),
        .def = armour ? intAt(row, "def") : 0,
        .sta = armour ? intAt(row, "sta") : 0,
        .spd = intAt(row, "spd"),
        .ctd = intAt(row, "ctd"),
        .ctp = intAt(row, "ctp"),
        .atp = armour ? 0 : intAt(row, "atp"),
    };
}

EqpList readList(const json& rows, rules::Inventory inventory) {
    EqpList list;
    if (!rows.is_array()) return list;
    for (const json& row : rows) {
        if (const auto code = rules::EqpCode::parse(textAt(row, "code")))
            list.push_back(
                std::make_shared<EqpData>(intAt(row, "idx"), *code, readStats(row, inventory), intAt(row, "exp")));
    }
    return list;
}

}  // namespace

void EqpMgr::setUserEqpData(const json& armourRows, const json& weaponRows) {
    if (armourRows.is_array()) _lists = {readList(armourRows, SLOT_EQP), readList(weaponRows, SLOT_WEA)};
}

EqpPtr EqpMgr::inputBuyEqp(const json& row) {
    const auto code = rules::EqpCode::parse(textAt(row, "code"));
    if (!code) return nullptr;
    const rules::Inventory inventory = rules::inventoryOf(code->part);
    auto item = std::make_shared<EqpData>(intAt(row, "idx"), *code, readStats(row, inventory), 0, true);
    _lists[rules::indexOf(inventory)].push_back(item);
    return item;
}

void EqpMgr::removeSellEqp(rules::Inventory inventory, int idx) {
    std::erase(_lists[rules::indexOf(inventory)], getByIdx(inventory, idx));
}

int EqpMgr::slots(rules::Inventory inventory) {
    return DataMgr::getInstance().capacity(rules::storageOf(inventory));
}

Room EqpMgr::roomFor(rules::Inventory inventory, int items) const {
    if (count(inventory) + items > rules::ruleOf(rules::storageOf(inventory)).max) return Room::BeyondLimit;
    return items > freeSlots(inventory) ? Room::TooFewSlots : Room::Enough;
}

EqpPtr EqpMgr::getByIdx(rules::Inventory inventory, int idx) const {
    const EqpList& list = getAll(inventory);
    const auto found = std::ranges::find(list, idx, &EqpData::idx);
    return found == list.end() ? nullptr : *found;
}

EqpList EqpMgr::getSorted(rules::Inventory inventory, std::optional<rules::Part> part, const EqpPtr& target) const {
    const auto canFeedTarget = [&target](const EqpPtr& item) {
        return item != target && item->type() == target->type() && !DataMgr::getInstance().isEquipped(item);
    };
    EqpList items;
    for (const EqpPtr& item : getAll(inventory))
        if ((!part || item->type() == *part) && (!target || canFeedTarget(item))) items.push_back(item);
    std::ranges::stable_sort(items, eqpSortF);
    return items;
}

bool EqpMgr::eqpSortF(const EqpPtr& a, const EqpPtr& b) {
    const auto rank = [](const EqpData& item) { return std::tuple(item.typeOrder(), item.gradeOrder(), item.lv()); };
    return rank(*a) > rank(*b);
}

bool EqpMgr::getNewFlagEqp(rules::Inventory inventory) const {
    return std::ranges::any_of(getAll(inventory), &EqpData::newFlag);
}

void EqpMgr::unsetNewFlagEqp(rules::Inventory inventory) {
    for (const EqpPtr& item : getAll(inventory)) item->setNewFlag(false);
}

bool EqpMgr::chkEnhanceQuest(rules::Inventory inventory, int index) const {
    return std::ranges::any_of(getAll(inventory), [index](const EqpPtr& item) {
        return rules::meetsEnhanceQuest(index, item->grade(), item->exp());
    });
}

std::string EqpMgr::getEqpName(const EqpData& item) {
    std::string name = rules::letterOf(item.grade()) + PART_WORDS[rules::indexOf(item.type())].str();
    if (item.type() == rules::Part::WeaponBack) return name;
    const auto& words = item.type() == rules::Part::WeaponFront ? KIND_WORDS : COLOR_WORDS;
    return name + words.at(item.color() - 1).str();
}

std::string_view EqpMgr::getKindSuffix(rules::WeaponKind kind) {
    return KIND_WORDS.at(rules::indexOf(kind) - 1).get();
}

int EqpMgr::getEqpImgFrm(const rules::EqpCode& code) {
    return COLOR_NUM * static_cast<int>(code.grade) + code.color - 1;
}

int EqpMgr::getWeaImgFrm(const rules::EqpCode& code) {
    const int pictureSet = WEAPON_VARIANT_NUM * static_cast<int>(code.grade) + code.sub - 1;
    return COLOR_NUM * pictureSet + code.color - 1;
}

}  // namespace game
