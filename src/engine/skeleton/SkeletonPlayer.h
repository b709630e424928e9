#pragma once

#include "engine/core/Signal.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// Plays a skeleton's animations on the animation clock and tells of their events. Listeners may do anything,
/// including playing another animation, changing the speed and destroying the player.
class SkeletonPlayer : public Animatable {
public:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return _skeleton.data(); }

    /// Starts over with that animation; one that does not loop holds its last frame. Throws `MissingAsset`.
    void setAnimation(std::string_view name, bool loop);
    /// Plays nothing, which shows the setup pose.
    void clearAnimation();
    /// Empty when there is none.
    std::string_view animationName() const;
    double currentFrame() const { return _now.frame; }
    bool isPlaying() const { return _playing; }

    /// Moves a loop on by that much at once, without its events.
    void skip(Seconds time);

    /// 0 pauses.
    void setTimeScale(double scale) { _timeScale = scale; }
    double timeScale() const { return _timeScale; }

    /// From now on, an animation that is cut short by another eases into it over this time.
    void setCrossFade(Seconds time) { _fadeFrames = time / TICK; }

    /// Null if there is no such slot.
    Slot* findSlot(std::string_view name) { return _skeleton.findSlot(name); }
    void setSlotsToSetupPose() { _skeleton.setSlotsToSetupPose(); }
    /// Resets the slots too, and lets go of an animation that has ended or is fading out.
    void setToSetupPose();

    /// Works out the pose of this moment. Ticks do not, so a skeleton that is not drawn costs next to nothing.
    const Skeleton& posed() const;

    void advanceTime(Seconds passed) override;

    /// The name of each event, once a pass. Events on the same frame all fire, whatever the first one's listener does.
    Signal<const std::string&> onEvent;
    /// The name of the animation, at the end of each pass.
    Signal<const std::string&> onComplete;

private:
    /// Moves on by `frames`, but no further than the next event or the end; returns how far it went.
    double moveOn(double frames);
    double nextStop() const;
    /// Fires what is due at this stop; false if a listener has replaced the animation or destroyed the player.
    bool fireDue();

    std::shared_ptr<const SkeletonData> _data;
    mutable Skeleton _skeleton;
    Moment _now;
    size_t _nextEvent = 0;
    bool _loop = false;
    bool _playing = false;
    double _timeScale = 1;

    Moment _fadingOut;
    double _fadeFrames = 0;
    double _fadeLeft = 0;

    /// Counts the changes of animation, destruction included; shared, so that a tick can still look afterwards.
    struct Changes {
        std::shared_ptr<unsigned> count = std::make_shared<unsigned>();
        ~Changes() { ++*count; }
    } _changes;
};

}  // namespace engine
