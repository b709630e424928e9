#pragma once

#include "game/ui/story/PopTalk.h"
#include "support/Player.h"

namespace test {

game::PopTalk& talkOf(const Player& player);

/// Does, by touch, what the dialogue's present step asks for, and waits until the step is over.
Player& followStep(Player& player);
/// Follows the dialogue until that step of that script has begun.
Player& followTo(Player& player, game::PopTalk::Script script, int step);
/// Follows the running script to its end.
Player& followToEnd(Player& player);

/// From the title of an account that is still in the tutorial, past the movie, to the battle tutorial's first step.
Player& enterTutorial(Player& player);
/// The same from the movie.
Player& skipMovie(Player& player);

}  // namespace test
