#pragma once

#include "game/Prelude.h"
#include "game/manager/Sounds.h"
#include "rules/Worlds.h"

namespace game {

class Game;

/// The first five are the rows of `InGameConst::CHAR_NAME`. The pilots stand on the left, headquarters is only a
/// voice, and everyone else stands on the right.
enum class Speaker { VAV, REDE, RURERED, DIROR, PSYCHIC_RAUK, Alien, Hq };

/// A speaker's face. The pilots have them all, Cha-Ming can be sad, and the others keep their usual one.
enum class Mood { Usual, Serious, Happy, Fierce, Surprised, Sad };

/// What a tutorial can ask the player to press.
enum class PointerTarget { Dash, Special, Shop, ArmourDraw, Equipment, FirstSlot };

/// A flash over the whole stage. One that ends lit is faded out by the step after it.
struct Flash {
    Color color;
    double from, to;
    Seconds time;
    Ease ease;
    Ease fadeOut = Ease::CircOut;
};

/// One row of a script: what it shows and does, and how it goes on.
struct TalkStep {
    enum class Advance { Touch, Pointer, Timer, Hook };
    enum class Backing { Unchanged, Black, Fading };
    using Action = void (*)(Game&);
    using Condition = bool (*)();

    Advance advance = Advance::Hook;
    /// Until a touch is taken, or until the timer goes on.
    Seconds delay{0};

    /// Without a line, only the portrait shows.
    std::optional<Speaker> speaker{};
    Mood mood = Mood::Usual;
    std::optional<Text> line{};
    bool nameHidden = false;
    std::optional<Text> caption{};
    std::optional<PointerTarget> pointer{};
    std::optional<Flash> flash{};
    std::optional<rules::World> backdrop{};
    Backing backing = Backing::Unchanged;
    /// Shows or hides the skip button from this step on.
    std::optional<bool> skippable{};

    std::vector<SoundClip> sounds{};
    std::optional<SoundClip> music{};
    Action action = nullptr;
    /// The step is passed over unless this holds.
    Condition condition = nullptr;

    TalkStep unnamed() const { return with(&TalkStep::nameHidden, true); }
    TalkStep touchAfter(Seconds time) const { return with(&TalkStep::delay, time); }
    TalkStep over(Backing look) const { return with(&TalkStep::backing, look); }
    TalkStep showSkip() const { return with(&TalkStep::skippable, true); }
    TalkStep hideSkip() const { return with(&TalkStep::skippable, false); }
    TalkStep sound(SoundClip clip) const { return with(&TalkStep::sounds, std::vector{clip}); }
    TalkStep changeMusic(SoundClip track) const { return with(&TalkStep::music, track); }
    TalkStep does(Action call) const { return with(&TalkStep::action, call); }
    TalkStep onlyIf(Condition holds) const { return with(&TalkStep::condition, holds); }

private:
    template <class Field, class Value>
    TalkStep with(Field TalkStep::*field, Value value) const {
        TalkStep step = *this;
        step.*field = std::move(value);
        return step;
    }
};

using TalkSteps = std::vector<TalkStep>;

// The four kinds of step, by how they go on.

inline TalkStep say(Speaker speaker, Mood mood, Text line) {
    return {.advance = TalkStep::Advance::Touch, .delay = 1s, .speaker = speaker, .mood = mood, .line = line};
}
inline TalkStep say(Speaker speaker, Text line) {
    return say(speaker, Mood::Usual, line);
}
inline TalkStep pointAt(PointerTarget target) {
    return {.advance = TalkStep::Advance::Pointer, .pointer = target};
}
inline TalkStep pauseFor(Seconds time) {
    return {.advance = TalkStep::Advance::Timer, .delay = time};
}
/// Sets a screen going, which calls `PopTalk::nextStep` when it is done.
inline TalkStep handOver(TalkStep::Action action) {
    return {.action = action};
}

}  // namespace game
