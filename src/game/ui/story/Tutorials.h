#pragma once

#include "game/ui/story/TalkStep.h"

namespace game {

/// Leads a new player through the first fight, the dash and the special skill.
const TalkSteps& battleTutorial();
void leaveBattleTutorial(Game& game);

/// Leads on through a draw and its equipping, to the choice of a pilot.
const TalkSteps& lobbyTutorial();
void leaveLobbyTutorial(Game& game);

}  // namespace game
