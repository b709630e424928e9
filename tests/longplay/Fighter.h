#pragma once

#include "Diary.h"
#include "support/Player.h"

namespace test {

enum class Style {
    Keen,  ///< Uses every control, and takes every supply ship.
    Lazy,  ///< Lets the unit fight alone, and only heals it and picks up chests.
};

/// The bot in battle.
class Fighter {
public:
    Fighter(Player& player, Diary& diary, Style style) : _player(player), _diary(diary), _style(style) {}

    /// Plays the stage that has begun. True once the next one has, after any scene; false at the game-over panel.
    bool playStage();
    /// Until the unit is in the player's hands.
    void awaitFight();

private:
    void react();
    bool collect();
    bool takeShip();
    bool heal();
    bool attack();
    /// False when the control is locked or out of sight.
    bool tryTap(std::string_view name, Deed deed);

    Player& _player;
    Diary& _diary;
    Style _style;
};

}  // namespace test
