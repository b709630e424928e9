/*
 * Defines the screens and the event that asks to move between them, carrying a source and target
 * pair chosen from the named constants.
 */
#pragma once

#include "engine/display/Touch.h"

namespace game {

enum class Screen { Intro, Game, Battle, Select, Movie };

/// Asks for a change of screen: `dispatch(NavigationEvent(NavigationEvent::gameToBattle))` on any object under `Game`.
struct NavigationEvent : engine::Event {
    // The source decides what `ScreenChanger` frees and the target what it builds, so the source
    // must be the screen now showing; otherwise another screen's resources are released.
    struct Id {
        Screen source;
        Screen target;
    };
    static constexpr Id introToGame{Screen::Intro, Screen::Game};
    static constexpr Id introToMovie{Screen::Intro, Screen::Movie};
    static constexpr Id movieToBattle{Screen::Movie, Screen::Battle};
    static constexpr Id movieToGame{Screen::Movie, Screen::Game};
    static constexpr Id gameToBattle{Screen::Game, Screen::Battle};
    static constexpr Id battleToGame{Screen::Battle, Screen::Game};
    static constexpr Id gameToSelect{Screen::Game, Screen::Select};
    static constexpr Id selectToGame{Screen::Select, Screen::Game};
    static constexpr Id gameToIntro{Screen::Game, Screen::Intro};

    explicit NavigationEvent(Id change) : id(change) {}

    Id id;
};

}  // namespace game
