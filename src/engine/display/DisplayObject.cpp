/*
 * Gives display objects their geometry, touch handling and drawing state. An object's matrix leads
 * to its parent, and chaining these matrices up the tree gives positions in any other object's
 * space. Touches and events climb the same parent links, from the object hit to the root, while
 * drawing state passes down, each object combining its parent's with its own.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"

namespace engine {

// Stores a fixed point, so call it again after the bounds change.
void DisplayObject::alignPivot(double shareX, double shareY) {
    const Rect box = localBounds();
    _pivot = {box.x + box.width * shareX, box.y + box.height * shareY};
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    // An object without width keeps its scale, which avoids a division by zero. The scale comes
    // from the unrotated width: 40 set to 100 gives 2.5, whatever the rotation.
    if (const double natural = localBounds().width; natural > 0) _scaleX = width / natural;
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0) _scaleY = height / natural;
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

bool DisplayObject::showing() const {
    return _visible && _alpha > 0 && (!_parent || _parent->showing());
}

Matrix DisplayObject::matrix() const {
    Matrix m = Matrix::place(_position, _rotation, _scaleX, _scaleY);
    // Shifts the object so that its pivot lands on its position: at x 100 with scale 2 and pivot x
    // 10, unrotated, `tx` is 80, and the pivot maps to 80 + 2 · 10 = 100.
    m.tx -= m.a * _pivot.x + m.c * _pivot.y;
    m.ty -= m.b * _pivot.x + m.d * _pivot.y;
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix result;
    const DisplayObject* object = this;
    for (; object && object != space; object = object->_parent) result = object->matrix() * result;
    // If `space` is not an ancestor, the loop has run up to the root, and the inverse leads from
    // there down into `space`. The inner call passes null, so it goes no deeper.
    return object == space ? result : space->matrixTo(nullptr).inverse() * result;
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return _visible && _touchable && localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::reachableAt(Point global) const {
    const DisplayObject* hit = Stage::getInstance().hitTest(global);
    while (hit && hit != this) hit = hit->_parent;
    // A hit on a descendant counts, because the walk up from it passes this object.
    return hit != nullptr;
}

Handle DisplayObject::onPhase(Scope& scope, TouchPhase phase, std::function<void(const Touch&)> call) {
    return onTouch.connect(scope, [phase, call = std::move(call)](const Touch& touch) {
        if (touch.phase == phase) call(touch);
    });
}

Handle DisplayObject::onTap(Scope& scope, std::function<void()> call) {
    return onPhase(scope, TouchPhase::Ended, [this, call = std::move(call)](const Touch& touch) {
        // Tested at the moment of lifting, as the finger may have slid away or something may have
        // covered the object since.
        if (reachableAt(touch.position)) call();
    });
}

// Taken before any listener runs, and holding its objects, since listeners rearrange the tree.
std::vector<std::shared_ptr<DisplayObject>> DisplayObject::pathToRoot() {
    std::vector<std::shared_ptr<DisplayObject>> path;
    // `shared_from_this` throws for an object that no `shared_ptr` owns.
    for (DisplayObject* object = this; object; object = object->_parent) path.push_back(object->shared_from_this());
    return path;
}

void DisplayObject::dispatch(const Event& event) {
    for (const auto& object : pathToRoot()) object->_events.emit(event);
}

void DisplayObject::dispatch(const Touch& touch) {
    for (const auto& object : pathToRoot()) object->onTouch.emit(touch);
}

void DisplayObject::render(DrawList& list, const DrawState& parent) {
    if (!_visible || _alpha == 0) return;
    // Tint and alpha multiply down the tree, and one ancestor without smoothing turns it off for
    // everything below; a blend mode of the object's own replaces the inherited one.
    draw(list, {.matrix = parent.matrix * matrix(),
                .tint = parent.tint * _tint,
                .alpha = parent.alpha * _alpha,
                .blend = _blend == BlendMode::Inherit ? parent.blend : _blend,
                .smooth = parent.smooth && _smooth,
                .clip = parent.clip});
}

}  // namespace engine
