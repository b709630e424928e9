#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Singleton.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// Whether more items fit into an inventory: now, once slots are bought, or not even with all of them.
enum class Room { Enough, TooFewSlots, BeyondLimit };

/// Owns the player's armour and weapon parts, and says what an item is worth, called and drawn as.
class EqpMgr : public engine::Singleton<EqpMgr> {
public:
    using enum rules::Inventory;
    using enum rules::WeaponKind;
    static constexpr int EQP_MAX_LV = rules::EQP_MAX_LV;
    static constexpr int WEA_MAX_LV = rules::WEA_MAX_LV;

    /// Starts the run with nothing owned.
    void init() { _lists = {}; }

    // The owned lists, in arrival order.

    /// Replaces both lists with the service's rows, unless `armourRows` is no list. Rows that name no part are dropped.
    void setUserEqpData(const nlohmann::json& armourRows, const nlohmann::json& weaponRows);
    /// Appends a newly obtained item with the new mark on, and returns it; null for a row that names no part.
    EqpPtr inputBuyEqp(const nlohmann::json& row);
    /// Removes a sold or consumed item. An unknown id changes nothing.
    void removeSellEqp(rules::Inventory inventory, int idx);

    const EqpList& getAll(rules::Inventory inventory) const { return _lists[rules::indexOf(inventory)]; }
    const EqpList& getEqpDataAll() const { return getAll(SLOT_EQP); }
    const EqpList& getWeaDataAll() const { return getAll(SLOT_WEA); }
    int count(rules::Inventory inventory) const { return static_cast<int>(getAll(inventory).size()); }

    /// The slots owned, filled or not.
    static int slots(rules::Inventory inventory);
    int freeSlots(rules::Inventory inventory) const { return slots(inventory) - count(inventory); }
    Room roomFor(rules::Inventory inventory, int items) const;

    /// Null when the list has no such item.
    EqpPtr getByIdx(rules::Inventory inventory, int idx) const;
    EqpPtr getEqpDataByIdx(int idx) const { return getByIdx(SLOT_EQP, idx); }
    EqpPtr getWeaDataByIdx(int idx) const { return getByIdx(SLOT_WEA, idx); }

    /// The items of one part (of every part without one), sorted by `eqpSortF`. With a `target`, only those that can
    /// be fed to it: of its part, not the target itself and not equipped.
    EqpList getSorted(rules::Inventory inventory, std::optional<rules::Part> part = {},
                      const EqpPtr& target = {}) const;
    EqpList getEqpDataType(std::optional<rules::Part> part = {}, const EqpPtr& target = {}) const {
        return getSorted(SLOT_EQP, part, target);
    }
    EqpList getWeaDataType(std::optional<rules::Part> part = {}, const EqpPtr& target = {}) const {
        return getSorted(SLOT_WEA, part, target);
    }
    /// Whether `a` is listed before `b`: by part, then the higher grade, then the higher level.
    static bool eqpSortF(const EqpPtr& a, const EqpPtr& b);

    /// Whether some item of the list carries the new mark.
    bool getNewFlagEqp(rules::Inventory inventory) const;
    void unsetNewFlagEqp(rules::Inventory inventory);

    /// Whether some item of the list satisfies enhancement quest `index`.
    bool chkEnhanceQuest(rules::Inventory inventory, int index) const;
    bool chkEqpQuest(int index) const { return chkEnhanceQuest(SLOT_EQP, index); }
    bool chkWeaQuest(int index) const { return chkEnhanceQuest(SLOT_WEA, index); }

    // Levels and prices.

    static int getLvForExp(rules::Grade grade, int exp) { return rules::eqpLevel(grade, exp); }
    /// The fill of the experience bar; 0 at the top level.
    static double getExpPer(rules::Grade grade, int lv, int exp) { return rules::eqpLevelProgress(grade, lv, exp); }
    /// The experience still missing to the next level; 0 at the top level.
    static int getExpForLvup(const EqpData& item) { return rules::eqpExpToNextLevel(item.grade(), item.exp()); }
    static bool isMaxLv(const EqpData& item) { return item.lv() >= EQP_MAX_LV; }
    /// The level bonus of the item's main stat.
    static int getStatusForLv(const EqpData& item) { return rules::eqpLevelBonus(item.code(), item.lv()); }
    /// The gold it costs to use the item as material.
    static int getUpgMatPrice(const EqpData& item) { return rules::materialPrice(item.grade()); }
    /// The experience it gives as material.
    static int getUpgMatExp(const EqpData& item) { return rules::materialExp(item.grade(), item.lv()); }
    static int getSellPrice(const EqpData& item) { return rules::sellPrice(item.grade(), item.lv()); }

    // Display.

    /// "S level Head - Red", in the current language.
    static std::string getEqpName(const EqpData& item);
    /// " - Gun", " - Missile" or " - Laser", in the current language.
    static std::string_view getKindSuffix(rules::WeaponKind kind);
    /// An armour piece's frame in its part's picture sequence, 0 to 14.
    static int getEqpImgFrm(const rules::EqpCode& code);
    /// A weapon part's frame in its part's picture sequence, 0 to 29.
    static int getWeaImgFrm(const rules::EqpCode& code);

private:
    std::array<EqpList, 2> _lists;
};

}  // namespace game
