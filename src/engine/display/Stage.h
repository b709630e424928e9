#pragma once

#include <map>
#include <memory>

#include "engine/core/Singleton.h"
#include "engine/display/Sprite.h"

namespace engine {

/// The top of the display tree: it stretches the stage's points over the screen and routes touches.
class Stage : public Singleton<Stage> {
public:
    Stage();

    /// The game, in stage points.
    Sprite& content() const { return *_content; }
    /// Above the game, in stage points.
    Sprite& front() const { return *_front; }
    /// Above everything, in device pixels.
    Sprite& overlay() const { return *_overlay; }
    /// The parent of the three layers.
    Sprite& root() const { return *_root; }

    /// In points.
    Size size() const { return _size; }
    void setSize(Size points);
    /// The device's screen, in pixels. A window that is resized later shows the same screen stretched.
    Size screenSize() const { return _screenSize; }
    void setScreenSize(Size pixels);

    /// The object that a finger at that stage point would touch, or null.
    DisplayObject* hitTest(Point position) const { return _root->hitTest(position); }
    /// One step of a finger, at a stage point.
    void touch(int id, TouchPhase phase, Point position);
    /// While a finger is down inside `area`, further fingers that land inside it are ignored. One area at a time.
    void followOneFinger(std::weak_ptr<DisplayObject> area) { _oneFingerArea = std::move(area); }
    /// Every finger coming down, whatever it hits.
    Signal<const Touch&> onAnyPress;

    /// Builds one frame of that many pixels.
    void render(DrawList& list, Size viewport) const;

private:
    struct Finger {
        std::weak_ptr<DisplayObject> target;
        Point start;
        Point last;
    };

    void scaleOverlay();
    bool isSecondFinger(const DisplayObject* hit) const;

    std::shared_ptr<Sprite> _root, _content, _front, _overlay;
    Size _size{800, 480};
    Size _screenSize{800, 480};
    std::map<int, Finger> _fingers;
    std::weak_ptr<DisplayObject> _oneFingerArea;
};

}  // namespace engine
