#pragma once

#include "engine/audio/Mixer.h"
#include "game/Prelude.h"

namespace game {

class Reel;

/// The opening movie: a timeline of shots, captions and sound, one frame a tick, with its origin at its centre.
class OPENING_ANI : public Sprite {
public:
    static constexpr double HEIGHT = 480;
    /// The frame on which a skip lands.
    static constexpr int S11 = 2390;
    static constexpr int LAST_FRAME = 2474;

    /// `width` is how much of it the screen shows. It stands still on frame 1.
    explicit OPENING_ANI(double width);

    /// Plays on from the present frame, with its sound at that volume.
    void play(double volume);
    /// Stands still and silent.
    void stop();
    int currentFrame() const { return _frame; }

    Lang LANG = Lang::Ko;
    Signal<> playStart;
    Signal<> playEnd;

private:
    void enterFrame(int frame);
    void addSkipButton();
    void showCaption();
    void startSound();
    void playEffects();
    void skip();

    double _width;
    int _frame = 1;
    double _volume = 1;
    std::vector<engine::SoundChannel> _sounds;
    std::shared_ptr<Reel> _reel;
    std::shared_ptr<TextField> _caption;
    TextureAtlas _controls;
    std::shared_ptr<Button> _skipBtn;
    Scope _playing;
    Scope _scope;
};

}  // namespace game
