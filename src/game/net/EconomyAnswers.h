#pragma once

#include "game/net/Answer.h"

namespace game {

class Game;

/// What the answers to buying, selling and upgrading do to the player's state and the lobby.
namespace answers {

void chargeGold(Game& game, const Answer& answer);
void buyItem(Game& game, const Answer& answer);
void buyEqp(Game& game, const Answer& answer);
void sellEqp(Game& game, const Answer& answer);
void upgEqp(Game& game, const Answer& answer);
void exSlot(Game& game, const Answer& answer);
void openBox(Game& game, const Answer& answer);
void upgSkill(Game& game, const Answer& answer);
void upgRauk(Game& game, const Answer& answer);
void upgShopBuff(Game& game, const Answer& answer);

}  // namespace answers
}  // namespace game
