#include "game/gameManager/EqpData.h"

#include "rules/Int32.h"

namespace game {

EqpData::EqpData(int idx, rules::EqpCode code, rules::EqpStats base, int exp, bool newFlag)
    : _idx(idx), _code(code), _base(base), _exp(exp), _lv(rules::eqpLevel(code.grade, exp)), _newFlag(newFlag) {}

int EqpData::typeOrder() const {
    return static_cast<int>(rules::Part::WeaponBack) - static_cast<int>(type());
}

rules::EqpStats EqpData::stats() const {
    return rules::eqpStatsAtLevel(_code, _base, _lv);
}

void EqpData::incExp(int amount) {
    _exp = rules::wrap32(std::int64_t{_exp} + amount);
    updateLv(_exp);
}

void EqpData::updateLv(int exp) {
    _lv = rules::eqpLevel(grade(), exp);
}

}  // namespace game
