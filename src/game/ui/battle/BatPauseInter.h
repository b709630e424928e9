#pragma once

#include "game/ui/battle/BattlePanel.h"

namespace game {

/// The panel over a paused battle.
class BatPauseInter : public BattlePanel {
public:
    explicit BatPauseInter(InBattle& battle);

private:
    void playOn() override;
};

}  // namespace game
