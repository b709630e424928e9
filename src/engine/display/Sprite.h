#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

/// A group of display objects, drawn first to last.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() = default;
    ~Sprite() override;

    /// Makes a `T` on top of the children: `add<Image>(atlas.get("bg0000"))`.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    /// The same, at a position: `place<Image>({10, 20}, atlas.get("bg0000"))`.
    template <class T, class... Args>
    std::shared_ptr<T> place(Point position, Args&&... args) {
        auto child = add<T>(std::forward<Args>(args)...);
        child->setPosition(position);
        return child;
    }

    /// Takes the child from where it was; one that is here already moves.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();
    const Children& children() const { return _children; }
    /// Reorders the children, keeping the order of equal ones. Quick when little has changed.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore);

    /// Nothing outside this rectangle, in the sprite's own coordinates, is drawn, touched or counted in its bounds.
    void setClipRect(std::optional<Rect> clip) { _clip = clip; }

    /// Around all the children, hidden ones too.
    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    Children _children;
    std::optional<Rect> _clip;
};

}  // namespace engine
