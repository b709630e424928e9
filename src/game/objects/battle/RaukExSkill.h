#pragma once

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/Prelude.h"
#include "game/objects/battle/WeaponHits.h"

namespace game {

/// The wave that the unit's special sends ahead. It hits three times with the unit's own attack.
class RaukExSkill {
public:
    RaukExSkill(Sprite& layer, BattleHost& inBattle);

    void start(double x, double speedMul);
    void setTimeScale(double scale) { _skeleton->setTimeScale(scale); }

private:
    void onEvent(std::string_view name);
    void strike(double share, double push);

    Sprite& _layer;
    BattleHost& _inBattle;
    WeaponHits _hits;
    std::shared_ptr<engine::SkeletonAnimation> _skeleton;
    Scope _scope;
};

}  // namespace game
