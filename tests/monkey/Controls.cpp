/*
 * Walks the display tree down from the stage's root and lists what takes touches and has a
 * reachable point. A parent comes before its children in the result.
 */
#include "Controls.h"

#include "engine/display/Stage.h"
#include "game/ui/equipment/GameEqpSlot.h"
#include "support/Showing.h"

namespace test {

using namespace game;

namespace {

std::string nameOf(const DisplayObject& object) {
    if (!object.name().empty()) return object.name();
    for (const DisplayObject* above = object.parent(); above; above = above->parent())
        if (!above->name().empty()) return "/" + above->name();
    return "/";
}

/// A list listens for its cells. An empty cell of the inventory is of no interest.
bool takesTouches(const DisplayObject& object) {
    const auto* cell = dynamic_cast<const GameEqpSlot*>(&object);
    return cell ? cell->eqpData() != nullptr : object.onTouch.hasListeners();
}

void collect(const DisplayObject& object, std::vector<Control>& controls) {
    // A hidden or untouchable object hides its whole subtree from the search.
    if (!object.visible() || !object.touchable()) return;
    // The point is one that a finger reaches now; the box is cut to the stage, so spots drawn in
    // it stay on screen, though something may cover them.
    if (takesTouches(object))
        if (const auto point = reachablePoint(object))
            controls.push_back({nameOf(object), *point, object.boundsIn(nullptr).intersection(wholeStage())});
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (const auto& child : sprite->children()) collect(*child, controls);
}

}  // namespace

std::vector<Control> reachableControls() {
    std::vector<Control> controls;
    collect(engine::Stage::getInstance().root(), controls);
    return controls;
}

}  // namespace test
