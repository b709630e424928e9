#pragma once

#include "game/Prelude.h"

namespace game {

class OPENING_ANI;

/// The screen that plays the opening movie, on the overlay above the game, and then sends the player on.
class InMovie : public Sprite {
public:
    enum class Movie { OPENING };
    using enum Movie;

    InMovie() { setVisible(false); }

    /// The movie to play on the next entry.
    void presetMovie(Movie movie) { _preset = movie; }
    void initialize();
    void disposeTemporarily();
    void pauseGame();
    void continueGame();

    /// Null unless a movie is playing.
    const OPENING_ANI* playingClip() const { return _clip.get(); }

private:
    void playMovie();
    void dropClip();

    std::optional<Movie> _preset;
    std::shared_ptr<OPENING_ANI> _clip;
    Scope _scope;
};

}  // namespace game
