#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "Controls.h"
#include "Dice.h"
#include "support/Player.h"

namespace test {

/// Does at random all that a player and a device can do to the game. Throws when a text overflows its box.
class Monkey {
public:
    explicit Monkey(Dice& dice) : _dice(dice) {}

    /// Plays for at least that many ticks, then lifts its fingers and leaves the device awake and online. A game that
    /// quits on the way is launched again.
    void play(Player& player, int ticks);

    /// How many ticks it has played in all.
    long ticks() const { return _ticks; }
    /// The last things that it did, one a line.
    std::string trail() const;

private:
    /// A finger that is down, on its way to where it will lift.
    struct Finger {
        game::Point at;
        game::Point to;
        int ticksLeft;
    };
    /// How many ticks each of the device's troubles still lasts.
    struct Troubles {
        int inactive = 0;
        int offline = 0;
        int lagging = 0;
    };

    void act();
    void tapControl();
    void tapAnywhere();
    void hammer();
    void tapTwo();
    void hold();
    void drag();
    void dragItem();
    void type();
    void pressBack();
    void deactivate();
    void goOffline();
    void lag();
    void skipDay();
    void kill();
    void idle();
    void swayFight();

    Control aim();
    void press(const Control& control, game::Point to, int ticks);
    void moveFinger(std::size_t id);
    void pass(int ticks);
    void applyTroubles();
    void relaunch();
    void note(std::string_view deed);

    Dice& _dice;
    Player* _player = nullptr;
    std::array<std::optional<Finger>, 2> _fingers;
    Troubles _troubles;
    int _longestPause = 1;
    long _ticks = 0;
    std::set<std::string> _lastSeen;
    /// How often it has aimed at each control.
    std::map<std::string, int> _aims;
    std::deque<std::string> _trail;
};

}  // namespace test
