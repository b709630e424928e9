#pragma once

#include "game/Prelude.h"

namespace game {

class BattleHost;
class LifeBar;
class TalkObj;

/// What hangs over a monster: its life bar, its speech bubble and, for a boss, the alert of its special attack.
class MonOverhead {
public:
    MonOverhead(BattleHost& inBattle, bool boss);
    ~MonOverhead();

    /// Shows a full bar at that height, and nothing else.
    void appear(double y);
    void vanish();
    void setX(double x);

    /// At 0 the bar fades out.
    void setLife(double fraction);
    void say(std::string_view line, double speedMul);
    void showAlert();
    void hideAlert();
    void setPaused(bool paused);

private:
    std::shared_ptr<LifeBar> _lifeBar;
    std::shared_ptr<TalkObj> _talkPop;
    std::shared_ptr<MovieClip> _alertMc;
    Scope _scope;
};

}  // namespace game
