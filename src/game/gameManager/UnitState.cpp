/*
 * Keeps the unit's level and its cached stats in step with experience and equipment. Experience
 * gives the level; level, upgrades and armour give the unit's stats, and the two weapon parts give
 * the weapon's. A change of equipment recomputes only the half it touches.
 */
#include "game/gameManager/UnitState.h"

#include "game/gameManager/QuestMgr.h"
#include "rules/UnitLevel.h"

namespace game {
namespace {

rules::EqpStats statsOf(const EqpPtr& item) {
    return item ? item->stats() : rules::EqpStats{};
}

// An empty slot must stay distinct from a part with zero stats, because a weapon part also carries
// a code and a level.
std::optional<rules::WeaponPart> asWeaponPart(const EqpPtr& item) {
    if (!item) return std::nullopt;
    return rules::WeaponPart{item->code(), item->lv(), item->stats()};
}

}  // namespace

double UnitState::getExpPer() const {
    return rules::raukLevelProgress(_myRaukExp);
}

bool UnitState::incExp(int amount) {
    const int before = _myRaukLv;
    // Added in 64 bits, since the sum could overflow an int before the clamp sees it. A negative
    // amount stops at 0.
    _myRaukExp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_myRaukExp} + amount, 0, rules::RAUK_MAX_EXP));
    // `calcRaukLv` also stores the new level, which is why the old one is saved first. A gain of
    // several levels passes through here once.
    if (calcRaukLv(_myRaukExp) <= before) return false;

    if (_myRaukLv == rules::RAUK_MAX_LV) _myRaukExp = rules::RAUK_MAX_EXP;
    QuestMgr::getInstance().chkQuest(rules::QUEST_RAUK_LV, _myRaukLv, true);
    updateRaukStatus();
    return true;
}

// Leaves the stats as they were, so a caller other than `incExp` must follow it with
// `updateRaukStatus`.
int UnitState::calcRaukLv(int exp) {
    _myRaukLv = rules::raukLevel(exp);
    return _myRaukLv;
}

void UnitState::setEquipped(rules::Part part, EqpPtr item) {
    _equipped[rules::indexOf(part)] = std::move(item);
    if (rules::inventoryOf(part) == rules::SLOT_EQP) {
        updateRaukStatus();
    } else {
        updateWeaponStatus();
    }
}

void UnitState::updateRaukStatus() {
    _rauk = rules::unitStats({
        .level = _myRaukLv,
        .attackUpgrade = getRaukUpLv(RAUK_UPG_ATT),
        .defenceUpgrade = getRaukUpLv(RAUK_UPG_DEF),
        .staminaUpgrade = getRaukUpLv(RAUK_UPG_STA),
        .head = statsOf(getMyHead()),
        .body = statsOf(getMyBody()),
        .leg = statsOf(getMyLeg()),
    });
}

void UnitState::updateWeaponStatus() {
    _weapon = rules::weaponStats(asWeaponPart(getMyWeaW()), asWeaponPart(getMyWeaA()));
}

}  // namespace game
