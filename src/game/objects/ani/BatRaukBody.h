#pragma once

#include "engine/audio/Mixer.h"
#include "game/Prelude.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/EqpData.h"

namespace game {

/// What is seen of the battle unit: its skeleton in armour, and the three that play around it during the special.
class BatRaukBody {
public:
    BatRaukBody(Sprite& unit, std::shared_ptr<SkeletonAnimation> skeleton);

    SkeletonAnimation& skeleton() const { return *_skeleton; }
    AniMgr::State state() const { return _nowAni; }

    /// Ignores the states that the unit has no animation for.
    void play(AniMgr::State state);
    /// Back to the bare idle pose.
    void reset();
    void dress(rules::Part part, const EqpPtr& item);
    /// Starts from `tint` and fades back.
    void flash(Color tint, Seconds time);
    /// The special's skeletons run frame for frame with the unit's.
    void setTimeScale(double scale);
    void stopSlideSound();

private:
    void showExtras(bool shown);

    std::shared_ptr<SkeletonAnimation> _skeleton;
    std::shared_ptr<Sprite> _raukSp;
    std::vector<std::shared_ptr<SkeletonAnimation>> _extras;
    AniMgr::State _nowAni = AniMgr::ANI_DEFAULT;
    engine::SoundChannel _slideSc;
    Scope _scope;
};

}  // namespace game
