#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Link.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

namespace engine {

/// Something that the animation clock advances: a clip, a skeleton, a particle system.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() { leaveClock(); }

    virtual void advanceTime(Seconds passed) = 0;
    void leaveClock() { _place.cancel(); }

private:
    friend class Scope;
    Handle _place;
};

/// Owns timers, tweens, listeners, requests and places on the animation clock; they all end with it.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { clear(); }

    /// Ends everything scheduled so far, also from inside one of the callbacks. The scope stays usable.
    void clear();

    /// Calls once, on the first tick at or after `delay`.
    Handle after(Seconds delay, std::function<void()> call);
    /// Calls every `period`.
    Handle every(Seconds period, std::function<void()> call);
    /// Calls on every tick, after the animation clock.
    Handle everyFrame(std::function<void()> call);
    /// Puts `object` on the animation clock, until it or the scope ends. An object has one place at most.
    Handle animate(Animatable& object);

    /// Starts a tween: `scope.tween(*bar, 0.5s, Ease::CircOut).y(0).onComplete(...)`.
    template <class T>
    TweenBuilder<T> tween(T& target, Seconds duration, Ease ease = Ease::QuadOut) {
        return {target, startTween(target, duration, ease)};
    }

    /// Ties `link` to this scope without owning it.
    Handle adopt(const std::shared_ptr<Link>& link);

private:
    std::shared_ptr<Tween> startTween(Tweenable& target, Seconds duration, Ease ease);

    std::vector<Handle> _handles;
};

}  // namespace engine
