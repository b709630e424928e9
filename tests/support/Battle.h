#pragma once

#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/screens/InBattle.h"
#include "game/screens/battle/BattleVisit.h"
#include "support/Player.h"

namespace test {

/// The battle that is being played.
game::BattleVisit& battleOf(const Player& player);
Player& waitForStatus(Player& player, game::PlayStatus status, game::Seconds limit = 30s);
/// A player whose first wave has just come.
Player inFight(const Setup& setup = {});
/// A unit with all research done, which has seen every story.
void makeVeteran(service::Account& account);

/// Leaves one monster on the field, that far ahead of the unit.
game::MonAni& faceOnly(Player& player, rules::WaveMember member, double distance);
void slay(Player& player, game::MonAni& monster);
/// Brings a supply ship into view at once, and taps it.
void tapNewShip(Player& player);
/// Slays whatever comes until the stage is cleared.
Player& winStage(Player& player);
/// Takes the unit's stamina.
Player& loseStage(Player& player);

}  // namespace test
