/*
 * Stacks three layers under one root and stretches stage points to the viewport when rendering. A
 * finger is bound to the object it hits on coming down, and its later steps go there until it
 * ends, wherever it moves. The binding is weak, so a target that dies meanwhile just gets no more
 * steps.
 */
#include "engine/display/Stage.h"

#include <algorithm>

#include "engine/text/GlyphCache.h"

namespace engine {

Stage::Stage()
    : _root(std::make_shared<Sprite>()),
      _content(_root->add<Sprite>()),
      _front(_root->add<Sprite>()),
      _overlay(_root->add<Sprite>()) {}

void Stage::setSize(Size points) {
    _size = points;
    scaleOverlay();
}

void Stage::setScreenSize(Size pixels) {
    _screenSize = pixels;
    scaleOverlay();
}

void Stage::scaleOverlay() {
    // Undoes the stretch of render(): 800 points on 1600 pixels give 0.5, which a 1600 pixel
    // viewport doubles back to 1.
    _overlay->setScale(_size.width / _screenSize.width, _size.height / _screenSize.height);
}

bool Stage::isSecondFinger(const DisplayObject* hit) const {
    // An unset or expired area gives null here, and the walk then ends in false, so no finger is
    // ignored.
    const auto inArea = [area = _oneFingerArea.lock()](const DisplayObject* object) {
        while (object && object != area.get()) object = object->parent();
        return object != nullptr;
    };
    return inArea(hit) &&
           std::ranges::any_of(_fingers, [&](const auto& finger) { return inArea(finger.second.target.lock().get()); });
}

void Stage::touch(int id, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        DisplayObject* hit = hitTest(position);
        // Forgotten before the check, or a stale entry under this id could count as the first
        // finger.
        _fingers.erase(id);
        if (isSecondFinger(hit)) return;
        _fingers[id] = {hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>(), position, position};
        onAnyPress.emit({id, phase, position, position, position, hit});
    }
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) return;
    const Finger finger = found->second;
    found->second.last = position;
    if (phase == TouchPhase::Ended) _fingers.erase(found);

    if (const auto target = finger.target.lock())
        target->dispatch(Touch{id, phase, position, finger.last, finger.start, target.get()});
}

void Stage::render(DrawList& list, Size viewport) const {
    GlyphCache::getInstance().trim();
    list.reset(viewport);
    _root->render(list, {.matrix = {.a = viewport.width / _size.width, .d = viewport.height / _size.height},
                         .clip = {0, 0, viewport.width, viewport.height}});
}

}  // namespace engine
