/*
 * Gives the shared battle panel its pause pictures and text layout, and continues the battle when
 * the player plays on.
 */
#include "game/ui/battle/BatPauseInter.h"

#include "game/manager/SoundMgr.h"
#include "game/screens/InBattle.h"

namespace game {

BatPauseInter::BatPauseInter(InBattle& battle)
    : BattlePanel(battle, {.title = "pauseTxt",
                           .playBtn = "continueBtn",
                           .offerGap = "<br>",
                           .descriptionBox = {303, 213, 290, 60},
                           .shrinkDescription = true}) {}

// Does not call `hide()` itself, unlike the game-over panel.
void BatPauseInter::playOn() {
    battle().continueGame();
    playSound(SOUND_CLICK);
}

}  // namespace game
