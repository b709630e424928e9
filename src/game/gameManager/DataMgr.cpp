/*
 * Fills the player's state from the service's record and carries it to and from battle
 * checkpoints. `setUserInfo` equips last, because that step depends on the `tuto` flag set by
 * `readRecords`. `initSaveObj` fixes just the time and account of a checkpoint, `getSaveObj` adds
 * the values of the moment, and `applySaveObj` writes a checkpoint's values back. Stage numbers,
 * kills and item counts are clamped on the way in.
 */
#include "game/gameManager/DataMgr.h"

#include <fmt/core.h>

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/util/JsonRead.h"

namespace game {
namespace {

using nlohmann::json;

bool isBelow(int index, int count) {
    return index >= 0 && index < count;
}

/// Stage indices pick worlds and waves, so none may be negative; and a count that play adds to needs room to grow.
int asCount(int count) {
    constexpr int HIGHEST = 1'000'000'000;
    return std::clamp(count, 0, HIGHEST);
}

}  // namespace

void DataMgr::init() {
    // The cast assigns the `UnitState` part alone, its research base included, and leaves the
    // wallet and capacities untouched.
    static_cast<UnitState&>(*this) = {};
    myNowStage0 = myMaxStage0 = myMaxKill = myMaxDamage = myMaxCombo = 0;
    _userChar = NO_CHAR;
    _vCharExp = {};
    _vMyItemNum = {};
    _boxData.clear();
}

void DataMgr::setUserInfo(const json& info) {
    SaveMgr::getInstance().setNick(textAt(info, "nick"));
    loadTotal(rules::Currency::Gold, intAt(info, "user_gold"));
    loadTotal(rules::Currency::Jewel, intAt(info, "jewel"));
    loadTotal(rules::Currency::Energy, intAt(info, "user_energy"));
    for (rules::Coupon coupon : rules::COUPONS) setCoupons(coupon, intAt(info, coupon.key()));
    setMyItemNum(rules::ITEM_MEAT, intAt(info, "item_0"));
    _boxData = rules::splitChests(textAt(info, "box_data"));

    setUserChar(intAt(info, "user_char"));
    _vCharExp = {intAt(info, "char_exp0"), intAt(info, "char_exp1")};
    setExp(intAt(info, "rauk_exp"));
    // The level is derived from the stored experience; no level is read from the record.
    calcRaukLv(getExp());

    readRecords(info);
    readResearch(info);
    equipFromFile();
}

void DataMgr::readRecords(const json& info) {
    tuto = textAt(info, "tuto") == "Y";
    google = intAt(info, "google");
    myNowStage0 = asCount(intAt(info, "now_stage0"));
    myMaxStage0 = asCount(intAt(info, "max_stage0"));
    myMaxKill = asCount(intAt(info, "max_kill"));
    myMaxDamage = intAt(info, "max_damage");
    myMaxCombo = intAt(info, "max_combo");
    _myTimeMaNum = intAt(info, "time_ma_num");
    for (rules::Storage storage : rules::STORAGES) {
        const rules::StorageRule& rule = rules::ruleOf(storage);
        // Keeps a capacity between 0 and the rule's maximum: -1 becomes 0, and anything above the
        // maximum becomes the maximum.
        capacity(storage) = std::clamp(intAt(info, fmt::format("slot_{}", rule.key)), 0, rule.max);
    }
}

void DataMgr::readResearch(const json& info) {
    // Builds numbered keys from a prefix and the slot's index, such as "d_up_lv_0" for index 0.
    const auto level = [&info](std::string_view prefix, auto slot) {
        return intAt(info, fmt::format("{}{}", prefix, rules::indexOf(slot)));
    };
    for (rules::Upgrade upgrade : rules::UPGRADES) setRaukUpLv(upgrade, level("d_up_lv_", upgrade));
    for (rules::Skill skill : rules::SKILLS) setSkillLv(skill, level("skil_lv_", skill));
    for (rules::ShopBuff buff : rules::SHOP_BUFFS) setShopBuffLv(buff, level("buff_lv_", buff));
}

void DataMgr::equipFromFile() {
    // With `tuto` set the file is not read, and the loop below then empties each part.
    const auto ids = tuto ? std::nullopt : SaveMgr::getInstance().loadEqpLocal();
    for (rules::Part part : rules::PARTS) {
        const int idx = ids ? (*ids)[rules::indexOf(part)] : SaveMgr::NO_ITEM;
        const EqpPtr item =
            idx == SaveMgr::NO_ITEM ? nullptr : EqpMgr::getInstance().getByIdx(rules::inventoryOf(part), idx);
        // The index is looked up in an inventory, not by part, so an item of another type is
        // refused. Null is stored as well, which clears what was equipped before.
        setEquipped(part, item && item->type() == part ? item : nullptr);
    }
}

void DataMgr::setUserChar(int pilot) {
    // With two pilots, 0 and 1 pass, while 2 or -3 becomes `NO_CHAR`.
    _userChar = isBelow(pilot, CHAR_NUM) ? pilot : NO_CHAR;
}

void DataMgr::setCharExp(int pilot, int exp) {
    if (isBelow(pilot, CHAR_NUM)) _vCharExp[pilot] = exp;
}

int DataMgr::getMyItemNum(int slot) const {
    return isBelow(slot, ITEM_SLOT_NUM) ? _vMyItemNum[slot] : 0;
}

void DataMgr::setMyItemNum(int slot, int count, bool refresh) {
    if (!isBelow(slot, ITEM_SLOT_NUM)) return;
    // A negative count is stored as 0.
    _vMyItemNum[slot] = asCount(count);
    if (auto* lobby = _inGame.get(); lobby && refresh) lobby->updateShopSlot();
}

void DataMgr::inputBoxData(rules::Chest chest) {
    // A chest beyond the capacity is dropped without notice to the caller. `setBoxData` applies no
    // such limit.
    if (getBoxDataNum() < slotBox) _boxData.push_back(chest);
}

void DataMgr::removeAllBoxData() {
    _boxData.clear();
    if (auto* bar = topInter()) bar->setBoxNum(0);
}

void DataMgr::initSaveObj() {
    // The remaining fields keep their defaults, as `getSaveObj` takes them from the live state.
    _saveObj = BattleSnapshot{
        .svrTime = BoardMgr::getInstance().getSvrTime(),
        .custno = SaveMgr::getInstance().custnoText(),
    };
}

std::optional<BattleSnapshot> DataMgr::getSaveObj() const {
    // After a reset, the next account's tutorial must not be filed under the old account.
    if (!_saveObj || _saveObj->custno != SaveMgr::getInstance().custnoText()) return std::nullopt;
    // Only the time and account come from the started snapshot, so two calls can differ if the
    // state changed between them.
    return BattleSnapshot{
        .svrTime = _saveObj->svrTime,
        .custno = _saveObj->custno,
        .gold = getGold(),
        .jewel = getJewel(),
        .energy = getEnergy(),
        .charExp0 = _vCharExp[0],
        .charExp1 = _vCharExp[1],
        .nowStage = myNowStage0,
        .maxStage = myMaxStage0,
        .kill = myMaxKill,
        .damage = myMaxDamage,
        .combo = myMaxCombo,
        .raukLv = getRaukLv(),
        .raukExp = getExp(),
        .meat = getMyItemNum(rules::ITEM_MEAT),
        .box = _boxData,
    };
}

void DataMgr::applySaveObj(const BattleSnapshot& snapshot) {
    setGold(snapshot.gold);
    setEnergy(snapshot.energy);
    setJewel(snapshot.jewel);
    myNowStage0 = asCount(snapshot.nowStage);
    myMaxStage0 = asCount(snapshot.maxStage);
    myMaxKill = asCount(snapshot.kill);
    myMaxDamage = snapshot.damage;
    myMaxCombo = snapshot.combo;
    _vCharExp = {snapshot.charExp0, snapshot.charExp1};
    setExp(snapshot.raukExp);
    // The checkpoint's own `raukLv` is not used; the level follows from its experience, as in
    // `setUserInfo`.
    calcRaukLv(snapshot.raukExp);
    updateRaukStatus();
    setMyItemNum(rules::ITEM_MEAT, snapshot.meat);
    // Replaces the list whole, so chests gained since the checkpoint are not kept.
    setBoxData(snapshot.box);
}

}  // namespace game
