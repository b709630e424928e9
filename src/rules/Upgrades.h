#pragma once

#include "rules/Enums.h"

// Research and shop boosts. Levels count from 0 (nothing bought). A value asked for outside the table is that of the
// nearest level; a price is that of the step from `level` to `level + 1`, and 0 where there is no such step.
namespace rules {

/// The four things that research improves on the unit.
enum class Upgrade { RAUK_UPG_ATT, RAUK_UPG_DEF, RAUK_UPG_STA, RAUK_UPG_MEAT };
/// The unit's own special skill, then that of each weapon kind.
enum class Skill { SKILL_RAUK, SKILL_GUN, SKILL_MISS, SKILL_LASER };
/// The permanent boosts sold in the shop: battle speed and supply-chest chance.
enum class ShopBuff { SHOP_BUFF_SPEED, SHOP_BUFF_BOX };
using enum Upgrade;
using enum Skill;
using enum ShopBuff;

inline constexpr int RAUK_UP_SLOT_NUM = 4;
inline constexpr int SKILL_SLOT_NUM = 4;
inline constexpr int SHOP_BUFF_SLOT_NUM = 2;
inline constexpr auto UPGRADES = allOf<Upgrade, RAUK_UP_SLOT_NUM>();
inline constexpr auto SKILLS = allOf<Skill, SKILL_SLOT_NUM>();
inline constexpr auto SHOP_BUFFS = allOf<ShopBuff, SHOP_BUFF_SLOT_NUM>();

inline constexpr int RAUK_UPG_MAX_LV = 99;
inline constexpr int MEAT_UPG_MAX_LV = 49;
inline constexpr int SKILL_MAX_LV = 49;
inline constexpr int SHOP_BUFF_MAX_LV = 4;

constexpr int upgradeMaxLevel(Upgrade upgrade) {
    return upgrade == RAUK_UPG_MEAT ? MEAT_UPG_MAX_LV : RAUK_UPG_MAX_LV;
}

/// The bonus to attack, defence or stamina, or the stamina that one meat restores.
int upgradeValue(Upgrade upgrade, int level);
/// Gold when positive, jewels when negative (see `priceBySign`).
int upgradePrice(Upgrade upgrade, int level);

int skillPercent(Skill skill, int level);
/// Gold when positive, jewels when negative (see `priceBySign`).
int skillPrice(int level);

double shopBuffMultiplier(ShopBuff buff, int level);
/// Always in jewels, and positive.
int shopBuffPrice(int level);

}  // namespace rules
