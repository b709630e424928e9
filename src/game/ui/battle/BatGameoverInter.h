#pragma once

#include "game/ui/battle/BattlePanel.h"

namespace game {

/// The panel over a lost battle. Left alone, it counts down and restarts the stage.
class BatGameoverInter : public BattlePanel {
public:
    explicit BatGameoverInter(InBattle& battle);

    void init() override;

private:
    void playOn() override;
    void offerTimeMachine() override;
    void startCountdown();

    std::shared_ptr<MovieClip> _count;
    Handle _countdown;
};

}  // namespace game
