#pragma once

#include "game/Prelude.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/EqpData.h"

namespace game {

class WeaponObj;

/// The unit as it stands in the lobby, in its armour and with the weapon pod beside it.
class RaukAni : public Sprite {
public:
    explicit RaukAni(AniMgr::Skeleton skeleton);

    /// Comes to life, idle and in what the player has equipped.
    void init();
    void destroy();
    /// Knows `ANI_DEFAULT`, `ANI_ACT`, `ANI_WALK` and `ANI_SLIDE_IN`.
    void ani(AniMgr::State state);

    /// Shows `item` as that armour part or half of the pod; null takes it off.
    void changeMyEqp(rules::Part part, const EqpPtr& item);
    void changeMyEqpAll();
    WeaponObj& getWeapon() const { return *_weapon; }
    Point getGlobalPos() const { return localToGlobal({}); }

    /// The height of the entrance pose.
    Signal<> onStageIn;

private:
    void play(std::string_view animation, bool loop);
    void onAnimationEvent(std::string_view name);

    AniMgr::Skeleton _skeleton;
    std::shared_ptr<WeaponObj> _weapon;
    AniMgr::State _nowAni = AniMgr::ANI_DEFAULT;
    Scope _alive;
};

}  // namespace game
