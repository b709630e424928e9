/*
 * Ties scheduled work to a lifetime. The clock's lists and signals own the links, while the scope
 * keeps weak handles to them. Clearing just marks links inactive through those handles, so a
 * callback may clear its own scope while a list is being run.
 */
#include "engine/core/Scope.h"

#include "engine/core/Clock.h"

namespace engine {

void Scope::clear() {
    for (const Handle& handle : _handles) handle.cancel();
    _handles.clear();
}

Handle Scope::adopt(const std::shared_ptr<Link>& link) {
    // Dead handles are swept only when the vector is full, which spares the scan while there is
    // room.
    if (_handles.size() == _handles.capacity()) std::erase_if(_handles, [](const Handle& h) { return !h.active(); });
    return _handles.emplace_back(link);
}

Handle Scope::after(Seconds delay, std::function<void()> call) {
    return adopt(Clock::getInstance().addTimer(delay, false, std::move(call)));
}

Handle Scope::every(Seconds period, std::function<void()> call) {
    return adopt(Clock::getInstance().addTimer(period, true, std::move(call)));
}

Handle Scope::everyFrame(std::function<void()> call) {
    return Clock::getInstance()._frame.connect(*this, std::move(call));
}

Handle Scope::animate(Animatable& object) {
    // The old place goes first, or the object would advance twice in a tick.
    object.leaveClock();
    return object._place = Clock::getInstance()._animation.connect(*this, [&object] { object.advanceTime(TICK); });
}

std::shared_ptr<Tween> Scope::startTween(Tweenable& target, Seconds duration, Ease ease) {
    auto tween = Tween::create(target, duration, ease);
    Clock::getInstance()._tweens.push_back(tween);
    adopt(tween);
    return tween;
}

}  // namespace engine
