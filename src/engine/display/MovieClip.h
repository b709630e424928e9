#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Shows one frame of a sequence. It starts out playing and looping, but moves only once on the animation clock
/// (`scope.animate(*clip)`); off the clock it is a picture chosen by `setFrame`.
class MovieClip : public DisplayObject, public Animatable {
public:
    explicit MovieClip(Frames frames, double fps = 12) : _frames(std::move(frames)), _fps(fps) {}

    int numFrames() const { return static_cast<int>(_frames->size()); }
    int currentFrame() const { return _frame; }
    /// Throws `MissingAsset` for a frame that is not there.
    void setFrame(int frame);
    /// Changes the sequence and rewinds.

    void setFps(double fps) { _fps = fps; }
    void setLoop(bool loop) { _loop = loop; }
    bool isPlaying() const { return _playing; }
    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses and rewinds.
    void stop();
    /// Rewinds and plays.
    void restart();

    /// At the end of each pass. A clip that does not loop pauses on its last frame.
    Signal<> onComplete;

    void advanceTime(Seconds passed) override;
    Rect localBounds() const override;

protected:
    void draw(DrawList& list, const DrawState& state) override { list.add(state, (*_frames)[_frame]); }

private:
    Frames _frames;
    double _fps;
    int _frame = 0;
    /// How much of the current frame has been shown, from 0 to 1.
    double _shown = 0;
    bool _loop = true;
    bool _playing = true;
};

}  // namespace engine
