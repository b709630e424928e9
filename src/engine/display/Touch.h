#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of one finger. Every step goes to the object on which the finger came down, then to its ancestors.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// In stage points; `globalToLocal` gives an object's own.
    Point position;
    Point previous;
    Point start;
    DisplayObject* target = nullptr;
};

/// Base of the events that bubble from a display object through its ancestors.
struct Event {
    virtual ~Event() = default;
};

}  // namespace engine
