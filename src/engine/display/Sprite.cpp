/*
 * Keeps an ordered list of shared children, each holding a raw pointer back to its parent that is
 * set on entry and cleared on leaving. Drawing walks the list forwards and hit testing backwards,
 * so the child drawn last is the first to be touched. One optional clip limits drawing, touches
 * and bounds alike.
 */
#include "engine/display/Sprite.h"

#include <utility>

namespace engine {

Sprite::~Sprite() {
    removeChildren();
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), _children.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Detached first, so the index is clamped to the list without the child: of three children,
    // one moved to index 3 ends at 2.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     std::move(child));
}

void Sprite::removeChild(DisplayObject& child) {
    const auto found =
        std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == _children.end()) return;
    // Freed only after the list is whole again, as its destructor may remove siblings.
    const auto held = std::move(*found);
    _children.erase(found);
    child._parent = nullptr;
}

void Sprite::removeChildren() {
    // The loop runs over a detached list, which a child's destructor cannot change by removing
    // siblings.
    for (const auto& child : std::exchange(_children, {})) child->_parent = nullptr;
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& drawnBefore) {
    for (std::size_t next = 1; next < _children.size(); ++next)
        for (std::size_t i = next; i > 0 && drawnBefore(*_children[i], *_children[i - 1]); --i)
            std::swap(_children[i], _children[i - 1]);
}

Rect Sprite::localBounds() const {
    Rect box;
    for (const auto& child : _children) box = box.united(child->bounds());
    return _clip ? box.intersection(*_clip) : box;
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable() || (_clip && !_clip->contains(local))) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest((*child)->matrix().inverse().apply(local))) return hit;
    return nullptr;
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    DrawState inner = state;
    // Mapped by the matrix into the space of the outer clip; nested clips can only narrow it.
    if (_clip) inner.clip = state.clip.intersection(state.matrix.apply(*_clip));
    if (inner.clip.empty()) return;
    for (const auto& child : _children) child->render(list, inner);
}

}  // namespace engine
