#pragma once

#include "Fighter.h"
#include "Outfitter.h"
#include "Shopper.h"

namespace test {

/// Plays as a sensible person would. It reads the game's state to decide, and acts by touches alone.
class Bot {
public:
    Bot(Player& player, Style style) : _player(player), _fighter(player, _diary, style) {}

    /// From a first launch through the movie, both tutorials and the choice of pilot to the lobby.
    void startNewGame();
    /// From the lobby, until the best stage (counted from 1) is `stage`, and back. Gives up after a wait of `patience`
    /// for a new best stage.
    void playUntilStage(int stage, game::Seconds patience);

    const Diary& diary() const { return _diary; }

private:
    void goToBattle(int goal);
    bool wantsTimeMachine() const;
    void useTimeMachine();

    void arriveAtBase();
    void runErrands();
    void claimQuests();
    void openChests();

    Player& _player;
    Diary _diary;
    Fighter _fighter;
    Outfitter _outfitter{_player, _diary};
    Shopper _shopper{_player, _diary};
    int _defeatsOnThisStage = 0;
};

}  // namespace test
