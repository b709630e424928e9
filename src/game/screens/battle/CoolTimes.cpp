/*
 * Counts down the cool times and mirrors each of them as a mask on its button. initSkillCool()
 * must run first, as it sets the full times; restart() fills a gauge and enterHandler() drains it.
 * Nothing here stops an action whose gauge is still running.
 */
#include "game/screens/battle/CoolTimes.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/screens/battle/BattleScene.h"
#include "game/ui/battle/BatBotInter.h"

namespace game {
namespace {

int weaponSpecialCooltime(rules::WeaponKind kind) {
    switch (kind) {
        case rules::WEA_TYPE_MISS: return InGameConst::SKILL_MISS_COOLTIME;
        case rules::WEA_TYPE_LASER: return InGameConst::SKILL_LASER_COOLTIME;
        default: return InGameConst::SKILL_GUN_COOLTIME;
    }
}

}  // namespace

// Still true on the step that reaches zero, so that the caller draws the empty mask once; from
// then on the button is left alone. With 0.5 left, a step of 2 gives 0 and true, the next one
// false.
bool CoolTimes::Gauge::drain(double frames) {
    if (left <= 0) return false;
    left = std::max(left - frames, 0.0);
    return true;
}

void CoolTimes::initSkillCool() {
    const DataMgr& data = DataMgr::getInstance();
    // Only the full time is given, so left takes its default of 0, which means ready.
    _actions = {{{InGameConst::RAUK_DASH_COOLTIME}, {data.getRaukAttCooltime()}, {data.getWeaAttCooltime()}}};
    _specials = {{{InGameConst::RAUK_S_SKILL_COOLTIME}, {weaponSpecialCooltime(data.weaWd())}}};
    _scene.botInter->initEvent();
}

void CoolTimes::restart(RaukAction action) {
    Gauge& gauge = _actions[rules::indexOf(action)];
    gauge.left = gauge.full;
    // Covers the button at once instead of waiting for the next frame.
    _scene.botInter->setRaukBtnMask(action, 1);
}

void CoolTimes::restart(Special special) {
    Gauge& gauge = _specials[rules::indexOf(special)];
    gauge.left = gauge.full;
    _scene.botInter->setSkillBtnMask(special, 1);
}

// The speed multiplier is the number of frames taken off, so at double speed 60 frames pass in 30
// steps.
void CoolTimes::enterHandler(double speedMul) {
    for (RaukAction action : rules::allOf<RaukAction, 3>())
        if (Gauge& gauge = _actions[rules::indexOf(action)]; gauge.drain(speedMul))
            _scene.botInter->setRaukBtnMask(action, gauge.share());
    for (Special special : rules::allOf<Special, 2>())
        if (Gauge& gauge = _specials[rules::indexOf(special)]; gauge.drain(speedMul))
            _scene.botInter->setSkillBtnMask(special, gauge.share());
}

}  // namespace game
