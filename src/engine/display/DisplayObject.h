#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/display/Touch.h"
#include "engine/picture/DrawList.h"

namespace engine {

class Sprite;

/// A node of the display tree. Always made with `make_shared` (or `Sprite::add`) and held by its parent.
class DisplayObject : public Tweenable, public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject() = default;

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { _position.x = x; }
    void setY(double y) { _position.y = y; }
    void setPosition(double x, double y) { _position = {x, y}; }
    void setPosition(Point position) { _position = position; }

    /// A negative scale mirrors.
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double scale) { _scaleX = scale; }
    void setScaleY(double scale) { _scaleY = scale; }
    void setScale(double scale) { _scaleX = _scaleY = scale; }
    void setScale(double x, double y) { _scaleX = x, _scaleY = y; }

    /// Radians, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double radians) { _rotation = radians; }

    /// The point of the object that lies at its position, and that it turns and scales about.
    Point pivot() const { return _pivot; }
    void setPivot(double x, double y) { _pivot = {x, y}; }
    /// Puts the pivot at these shares of the bounds: by default, the centre.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    /// The size in the parent's coordinates. Setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);

    /// Clamped to 0..1. A transparent object is not drawn but still takes touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }

    /// Tint, blending and sampling reach the children too.
    Color tint() const { return _tint; }
    void setTint(Color tint) { _tint = tint; }
    void setBlendMode(BlendMode blend) { _blend = blend; }
    /// False samples the nearest texel.
    void setSmooth(bool smooth) { _smooth = smooth; }

    /// For finding the object in the tree, as tests do with controls.
    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }

    Sprite* parent() const { return _parent; }
    /// Frees the object, unless someone else holds it.
    void removeFromParent();
    /// Whether it and all its ancestors are visible and not transparent.
    bool showing() const;

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    /// From its own coordinates to those of `space`; null is the stage.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }
    Point globalToLocal(Point global) const { return matrixTo(nullptr).inverse().apply(global); }
    /// In its own coordinates.
    virtual Rect localBounds() const = 0;
    /// In the coordinates of `space`; null is the stage.
    Rect boundsIn(const DisplayObject* space) const { return matrixTo(space).apply(localBounds()); }
    /// In its parent's coordinates.
    Rect bounds() const { return matrix().apply(localBounds()); }
    /// The topmost visible, touchable object at a point of its own coordinates.
    virtual DisplayObject* hitTest(Point local);

    /// Whether a finger at that stage point would touch it or a descendant, and not something over it.
    bool reachableAt(Point global) const;

    /// Touches on it or on a descendant.
    Signal<const Touch&> onTouch;
    /// Listens for one phase only.
    Handle onPhase(Scope& scope, TouchPhase phase, std::function<void(const Touch&)> call);
    /// Listens for a finger that came down on it and lifts on it.
    Handle onTap(Scope& scope, std::function<void()> call);

    /// Tells the listeners of this object, then of each ancestor.
    void dispatch(const Event& event);
    void dispatch(const Touch& touch);
    template <class E>
    Handle listen(Scope& scope, std::function<void(const E&)> call) {
        return _events.connect(scope, [call = std::move(call)](const Event& event) {
            if (const auto* wanted = dynamic_cast<const E*>(&event)) call(*wanted);
        });
    }

    /// Adds itself to `list`, under the state of its parent.
    void render(DrawList& list, const DrawState& parent);

    /// How many display objects have been made so far, for showing that pools work.
    static std::size_t madeCount() { return _madeCount; }

protected:
    DisplayObject() { ++_madeCount; }

    /// `state` includes this object's own placement and colour.
    virtual void draw(DrawList& list, const DrawState& state) = 0;

private:
    friend class Sprite;

    std::vector<std::shared_ptr<DisplayObject>> pathToRoot();

    static inline std::size_t _madeCount = 0;

    Sprite* _parent = nullptr;
    Point _position;
    Point _pivot;
    double _scaleX = 1, _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    Color _tint;
    BlendMode _blend = BlendMode::Inherit;
    bool _visible = true;
    bool _touchable = true;
    bool _smooth = true;
    std::string _name;
    Signal<const Event&> _events;
};

}  // namespace engine
