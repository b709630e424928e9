#pragma once

#include "game/ui/Msg.h"

// What the buttons of the message box do. Each action also closes the box, replaces its message or leaves it open.
namespace game {

class Game;

void confirmMessage(Game& game, Msg id, const MsgData& data);
void cancelMessage(Game& game, Msg id, const MsgData& data);

}  // namespace game
