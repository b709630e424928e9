#pragma once

#include "game/net/Answer.h"

namespace game {

class Game;

/// What the answers about battles, quests and gifts do to the player's state and the screens.
namespace answers {

void saveChar(Game& game, const Answer& answer);
void saveBattle(Game& game, const Answer& answer);
void timemachine(Game& game, const Answer& answer);
void updateQuest(Game& game, const Answer& answer);
void questReward(Game& game, const Answer& answer);
void snsLink(Game& game, const Answer& answer);
void upJewel(Game& game, const Answer& answer);
void newGame(Game& game, const Answer& answer);
void attend(Game& game, const Answer& answer);

/// The last step of the lobby's greeting, after the check-in or the other-games list.
void recheckQuests(Game& game);

}  // namespace answers
}  // namespace game
