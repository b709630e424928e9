/*
 * Steps a clip through its frames by turning the time passed into a share of a frame. Whole frames
 * are taken off that share and the rest carries over, so a long step may move several frames.
 */
#include "engine/display/MovieClip.h"

#include <fmt/core.h>

#include "engine/core/Embedded.h"

namespace engine {

void MovieClip::setFrame(int frame) {
    if (frame < 0 || frame >= numFrames())
        throw MissingAsset(fmt::format("frame {} of the {}-frame clip \"{}\"", frame, numFrames(), name()));
    _frame = frame;
    _shown = 0;
}

void MovieClip::stop() {
    pause();
    setFrame(0);
}

void MovieClip::restart() {
    setFrame(0);
    play();
}

void MovieClip::advanceTime(Seconds passed) {
    // At 12 frames a second a step of 1/60 s adds 0.2, and five of those may sum to a hair under
    // 1; the margin keeps the frame from lasting a sixth step.
    constexpr double WHOLE_FRAME = 1 - 1e-9;
    if (!_playing) return;
    bool completed = false;
    for (_shown += passed.count() * _fps; _shown >= WHOLE_FRAME && _playing; _shown -= 1) {
        const bool last = _frame == numFrames() - 1;
        completed |= last;
        if (last && !_loop)
            _playing = false;
        else
            _frame = last ? 0 : _frame + 1;
    }
    // Comes after the loop, so listeners may change the clip, and fires once even if several
    // passes ended in this step.
    if (completed) onComplete.emit();
}

Rect MovieClip::localBounds() const {
    const Size size = (*_frames)[_frame].size;
    return {0, 0, size.width, size.height};
}

}  // namespace engine
