/*
 * Runs the wave as one skeleton animation whose named events time the blows, sounds and shakes.
 * The skeleton is kept between uses: start puts it on the layer and the clock, and its completion
 * takes it off both. The blows land around the place where it was started, even if the unit has
 * moved on.
 */
#include "game/objects/battle/RaukExSkill.h"

#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "rules/Int32.h"

namespace game {
namespace {

constexpr double WAVE_Y = 50;
constexpr double REACH = 200;

}  // namespace

RaukExSkill::RaukExSkill(Sprite& layer, BattleHost& inBattle)
    : _layer(layer),
      _inBattle(inBattle),
      _hits(inBattle),
      _skeleton(AniMgr::getInstance().getRaukSkillAni("RaukSkill")) {
    _skeleton->onEvent.connect(_scope, [this](const std::string& name) { onEvent(name); });
    _skeleton->onComplete.connect(_scope, [this](const std::string&) {
        _skeleton->leaveClock();
        _skeleton->removeFromParent();
    });
}

void RaukExSkill::start(double x, double speedMul) {
    _skeleton->setPosition(x, WAVE_Y);
    _skeleton->setAnimation("skill_02", false);
    _skeleton->setTimeScale(speedMul);
    _scope.animate(*_skeleton);
    _layer.addChild(_skeleton);
}

void RaukExSkill::onEvent(std::string_view name) {
    // The three blows deal 0.2, 0.2 and 0.8 of an attack, 1.2 in all before rounding.
    if (name == "hit_1/3" || name == "hit_2/3") {
        strike(0.2, 20);
        playSound(SOUND_MISS_S_1);
    } else if (name == "hit_3/3") {
        strike(0.8, 50);
        playSound(SOUND_MISS_S_0);
    } else if (name == "drop_sound") {
        playSound(SOUND_METEO);
        _inBattle.shake(Shake::SHAKE_SUPER);
    } else if (name == "vibration_02") {
        _inBattle.shake(Shake::SHAKE_SUPER);
    } else if (name == "vibration_04") {
        _inBattle.shake(Shake::SHAKE_WALK);
    } else if (name == "sound_eff0") {
        playSound(SOUND_SPUER_SKILL_0);
    }
}

void RaukExSkill::strike(double share, double push) {
    const auto roll = [&] {
        const auto [kind, value] = _inBattle.getRauk().getAtt();
        // Rounding up keeps a small hit from vanishing: a value of 3 at a share of 0.2 gives 1,
        // not 0.
        return AttackRoll{kind, rules::toInt32(std::ceil(value * share))};
    };
    _hits.hitAround(_skeleton->x(), REACH, roll, {HitEffect::Push, push});
    _hits.saveAfterKills();
}

}  // namespace game
