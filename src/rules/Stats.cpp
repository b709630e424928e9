/*
 * Adds up the fighting values of the unit and of its two-part sub-weapon from base values, level
 * gains, research and equipment. Speed and both critical values start at 100 percent, and the
 * cooltime methods later turn the summed speed into frames.
 */
#include "rules/Stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>

#include "rules/Int32.h"
#include "rules/Upgrades.h"

namespace rules {
namespace {

constexpr int BASE_ATT = 100;
constexpr int BASE_DEF = 0;
constexpr int BASE_STA = 1000;
constexpr int BASE_PERCENT = 100;

/// Item stats come from the service, so their sum may pass 32 bits.
int sum(std::initializer_list<int> terms) {
    return toInt32(std::accumulate(terms.begin(), terms.end(), 0.0));
}

// Integer division drops the fraction: 60 frames at speed 150 give 40. A speed of 0 or less counts
// as 1, which avoids dividing by zero.
int framesAtSpeed(int baseFrames, int speed) {
    return baseFrames * BASE_PERCENT / std::max(speed, 1);
}

int meanRoundedUp(int a, int b) {
    return (a + b + 1) / 2;
}

}  // namespace

int UnitStats::cooltime() const {
    return framesAtSpeed(RAUK_ATT_SPEED, spd);
}

int WeaponStats::cooltime() const {
    // Ordered by weapon kind, whose indices start at 1 here, hence the subtraction below.
    constexpr std::array FRAMES{WEAPON_SPD_GUN, WEAPON_SPD_MISS, WEAPON_SPD_LASER};
    return framesAtSpeed(FRAMES.at(indexOf(kind) - 1), spd);
}

UnitStats unitStats(const UnitBuild& build) {
    // The names bind by position, so they must follow the field order of UnitBuild.
    const auto& [level, attackUpgrade, defenceUpgrade, staminaUpgrade, head, body, leg] = build;
    const int gained = level - 1;
    return {
        .att = sum({BASE_ATT, RAUK_UP_ATT * gained, upgradeValue(RAUK_UPG_ATT, attackUpgrade), head.att}),
        .def = sum({BASE_DEF, RAUK_UP_DEF * gained, upgradeValue(RAUK_UPG_DEF, defenceUpgrade), body.def}),
        .sta = sum({BASE_STA, RAUK_UP_STA * gained, upgradeValue(RAUK_UPG_STA, staminaUpgrade), leg.sta}),
        .spd = sum({BASE_PERCENT, head.spd, body.spd, leg.spd}),
        .ctd = sum({BASE_PERCENT, head.ctd, body.ctd, leg.ctd}),
        .ctp = sum({BASE_PERCENT, head.ctp, body.ctp, leg.ctp}),
    };
}

// The back part adds no attack of its own, only a percentage: attack 10 with atp 15 gives 11.5,
// rounded up to 12. Levels 4 and 1 join as level 3.
WeaponStats weaponStats(const std::optional<WeaponPart>& front, const std::optional<WeaponPart>& back) {
    const WeaponPart w = front.value_or(WeaponPart{.stats = {.att = WEAPON_DEFAULT_ATT}});
    const WeaponPart a = back.value_or(WeaponPart{});
    return {
        .kind = w.code.weaponKind(),
        .level = meanRoundedUp(w.level, a.level),
        .grade = static_cast<Grade>(meanRoundedUp(static_cast<int>(w.code.grade), static_cast<int>(a.code.grade))),
        .att = toInt32(std::ceil(w.stats.att * (100.0 + a.stats.atp) / 100)),
        .spd = sum({BASE_PERCENT, w.stats.spd, a.stats.spd}),
        .ctd = sum({BASE_PERCENT, w.stats.ctd, a.stats.ctd}),
        .ctp = sum({BASE_PERCENT, w.stats.ctp, a.stats.ctp}),
    };
}

}  // namespace rules
