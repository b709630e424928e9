#pragma once

#include <algorithm>
#include <array>

#include "rules/Upgrades.h"

namespace game {

/// The part of `DataMgr` that holds the upgrade, skill and shop-boost levels, with the tables that go with them.
/// Levels count from 0 and are kept inside their tables. Setting one does not recompute the unit's stats.
class ResearchLevels {
public:
    using enum rules::Upgrade;
    using enum rules::Skill;
    using enum rules::ShopBuff;
    static constexpr int RAUK_UPG_MAX_LV = rules::RAUK_UPG_MAX_LV;
    static constexpr int MEAT_UPG_MAX_LV = rules::MEAT_UPG_MAX_LV;
    static constexpr int SKILL_MAX_LV = rules::SKILL_MAX_LV;
    static constexpr int SHOP_BUFF_MAX_LV = rules::SHOP_BUFF_MAX_LV;

    int getRaukUpLv(rules::Upgrade upgrade) const { return _vRaukUpgLv.at(rules::indexOf(upgrade)); }
    int getSkillLv(rules::Skill skill) const { return _vMySkillLv.at(rules::indexOf(skill)); }
    int getShopBuffLv(rules::ShopBuff buff) const { return _vShopBuffLv.at(rules::indexOf(buff)); }

    void setRaukUpLv(rules::Upgrade upgrade, int lv) {
        _vRaukUpgLv.at(rules::indexOf(upgrade)) = std::clamp(lv, 0, rules::upgradeMaxLevel(upgrade));
    }
    void setSkillLv(rules::Skill skill, int lv) {
        _vMySkillLv.at(rules::indexOf(skill)) = std::clamp(lv, 0, SKILL_MAX_LV);
    }
    void setShopBuffLv(rules::ShopBuff buff, int lv) {
        _vShopBuffLv.at(rules::indexOf(buff)) = std::clamp(lv, 0, SHOP_BUFF_MAX_LV);
    }

    /// The stamina that one meat restores at the player's level.
    int getMeatValue() const { return getRaukUpgValue(RAUK_UPG_MEAT, getRaukUpLv(RAUK_UPG_MEAT)); }

    static int getRaukUpgValue(rules::Upgrade upgrade, int lv) { return rules::upgradeValue(upgrade, lv); }
    static int getSkillUpgPer(rules::Skill skill, int lv) { return rules::skillPercent(skill, lv); }
    static double getShopBuffUpgMul(rules::ShopBuff buff, int lv) { return rules::shopBuffMultiplier(buff, lv); }

    // The price of the step from `lv` to the next, 0 at the top level. Upgrades and skills cost gold when it is
    // positive and jewels when it is negative (`rules::priceBySign`); shop boosts always cost jewels.

    static int getRaukUpgPrice(rules::Upgrade upgrade, int lv) { return rules::upgradePrice(upgrade, lv); }
    static int getSkillUpgPrice(int lv) { return rules::skillPrice(lv); }
    static int getShopBuffUpgPrice(int lv) { return rules::shopBuffPrice(lv); }

private:
    std::array<int, rules::RAUK_UP_SLOT_NUM> _vRaukUpgLv{};
    std::array<int, rules::SKILL_SLOT_NUM> _vMySkillLv{};
    std::array<int, rules::SHOP_BUFF_SLOT_NUM> _vShopBuffLv{};
};

}  // namespace game
