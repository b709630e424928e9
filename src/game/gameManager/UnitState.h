#pragma once

#include <array>

#include "game/gameManager/EqpData.h"
#include "game/gameManager/ResearchLevels.h"
#include "rules/Stats.h"

namespace game {

/// The part of `DataMgr` that describes the unit: its level, what it wears, and the stats that follow from both.
class UnitState : public ResearchLevels {
public:
    /// 1 to 99.
    int getRaukLv() const { return _myRaukLv; }
    /// The cumulative experience.
    int getExp() const { return _myRaukExp; }
    /// The fill of the experience bar inside the current level, 0 to 1.
    double getExpPer() const;
    /// Adds experience. On a level-up it checks the level quests, recomputes the stats and returns true.
    bool incExp(int amount);
    /// Stores the experience only; follow it with `calcRaukLv`.
    void setExp(int exp) { _myRaukExp = exp; }
    /// Sets the level to that of `exp`, and returns it.
    int calcRaukLv(int exp);

    // The equipped items; null is an empty slot.

    const EqpPtr& getEquipped(rules::Part part) const { return _equipped[rules::indexOf(part)]; }
    /// Wears `item` as `part` and recomputes the stats. The caller saves the choice with `SaveMgr::saveEqpLocal`.
    void setEquipped(rules::Part part, EqpPtr item);
    bool isEquipped(const EqpPtr& item) const { return item && getEquipped(item->type()) == item; }

    /// In full armour the unit slides where it would otherwise walk.
    bool wearsFullArmour() const { return getMyHead() && getMyBody() && getMyLeg(); }

    const EqpPtr& getMyHead() const { return getEquipped(Head); }
    const EqpPtr& getMyBody() const { return getEquipped(Body); }
    const EqpPtr& getMyLeg() const { return getEquipped(Leg); }
    const EqpPtr& getMyWeaW() const { return getEquipped(WeaponFront); }
    const EqpPtr& getMyWeaA() const { return getEquipped(WeaponBack); }
    void setMyHead(EqpPtr item) { setEquipped(Head, std::move(item)); }
    void setMyBody(EqpPtr item) { setEquipped(Body, std::move(item)); }
    void setMyLeg(EqpPtr item) { setEquipped(Leg, std::move(item)); }
    void setMyWeaW(EqpPtr item) { setEquipped(WeaponFront, std::move(item)); }
    void setMyWeaA(EqpPtr item) { setEquipped(WeaponBack, std::move(item)); }

    // The derived stats, as of the last update. Speed, critical damage and critical chance are percents around 100.

    /// Call after changing an upgrade level or an equipped armour piece's experience.
    void updateRaukStatus();
    /// Call after changing an equipped weapon part's experience.
    void updateWeaponStatus();

    const rules::UnitStats& raukStats() const { return _rauk; }
    int raukAtt() const { return _rauk.att; }
    int raukDef() const { return _rauk.def; }
    int raukSta() const { return _rauk.sta; }
    int raukSpd() const { return _rauk.spd; }
    int raukCtd() const { return _rauk.ctd; }
    int raukCtp() const { return _rauk.ctp; }
    /// Frames between the unit's auto-attacks.
    int getRaukAttCooltime() const { return _rauk.cooltime(); }

    const rules::WeaponStats& weaStats() const { return _weapon; }
    int weaLv() const { return _weapon.level; }
    rules::Grade weaGrade() const { return _weapon.grade; }
    int weaAtt() const { return _weapon.att; }
    int weaSpd() const { return _weapon.spd; }
    int weaCtd() const { return _weapon.ctd; }
    int weaCtp() const { return _weapon.ctp; }
    rules::WeaponKind weaWd() const { return _weapon.kind; }
    /// Frames between the weapon's shots.
    int getWeaAttCooltime() const { return _weapon.cooltime(); }

    /// "D" to "S".
    static std::string getGradeString(rules::Grade grade) { return {rules::letterOf(grade)}; }

private:
    using enum rules::Part;

    int _myRaukLv = 1;
    int _myRaukExp = 0;
    std::array<EqpPtr, rules::PARTS.size()> _equipped;
    rules::UnitStats _rauk = rules::unitStats({});
    rules::WeaponStats _weapon = rules::weaponStats({}, {});
};

}  // namespace game
