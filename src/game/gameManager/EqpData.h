#pragma once

#include <memory>
#include <vector>

#include "rules/Equipment.h"

namespace game {

/// One owned armour piece or weapon part. Only its experience and its new mark ever change.
class EqpData {
public:
    EqpData(int idx, rules::EqpCode code, rules::EqpStats base, int exp = 0, bool newFlag = false);

    /// The service's id of the item.
    int idx() const { return _idx; }
    const rules::EqpCode& code() const { return _code; }
    rules::Part type() const { return _code.part; }
    rules::Grade grade() const { return _code.grade; }
    /// The picture variant, 1 or 2.
    int sub() const { return _code.sub; }
    /// 1 to 3: red, yellow or blue armour; gun, missile or laser on a front weapon part.
    int color() const { return _code.color; }
    /// The list that this kind of item belongs in.
    rules::Inventory inventory() const { return rules::inventoryOf(type()); }

    /// 4 for a head down to 0 for a back weapon part.
    int typeOrder() const;
    /// 0 for grade D up to 4 for S.
    int gradeOrder() const { return static_cast<int>(grade()); }

    /// All stats, with the level bonus added to the part's main one.
    rules::EqpStats stats() const;
    int att() const { return stats().att; }
    int def() const { return stats().def; }
    int sta() const { return stats().sta; }
    int spd() const { return _base.spd; }
    int ctd() const { return _base.ctd; }
    int ctp() const { return _base.ctp; }
    int atp() const { return stats().atp; }

    int exp() const { return _exp; }
    /// 1 to 20.
    int lv() const { return _lv; }
    /// Adds experience; a negative amount takes it off again. To preview an upgrade, change a copy.
    void incExp(int amount);
    /// Sets the level to that of `exp`, leaving the experience alone.
    void updateLv(int exp);

    /// Obtained during this run and not yet seen on the equipment screen.
    bool newFlag() const { return _newFlag; }
    void setNewFlag(bool flag) { _newFlag = flag; }

private:
    int _idx;
    rules::EqpCode _code;
    rules::EqpStats _base;
    int _exp;
    int _lv;
    bool _newFlag;
};

/// Items are shared between the owned lists, the equipped slots and the screens, and compared by identity.
using EqpPtr = std::shared_ptr<EqpData>;
using EqpList = std::vector<EqpPtr>;

}  // namespace game
