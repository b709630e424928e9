#pragma once

#include <initializer_list>

#include "support/GameState.h"
#include "support/Player.h"

// What the bot does on any screen, at a person's pace.

namespace test {

/// The time a person takes to find the next button.
inline constexpr game::Seconds GLANCE = 0.6s;

/// Taps each control in turn, waiting for the service after each.
void press(Player& player, std::initializer_list<std::string_view> names);
/// The bot asks for nothing that it cannot have, so a message that it did not expect is a fault of the game.
void expectMessage(const Player& player, std::optional<game::Msg> expected);
/// Agrees to that message.
void confirm(Player& player, game::Msg expected);
/// Watches a draw or an enhancement, tapping it on until it is over.
void sitThroughReveal(Player& player);
/// Reads the running dialogue to its end, doing as its pointers say.
void followDialogue(Player& player);

}  // namespace test
