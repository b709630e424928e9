/*
 * Walks the stage's tree from the root, parents before children, and looks for points where a
 * touch would arrive. `pointToTap` joins the two: the walk finds objects by name, and
 * `reachablePoint` tests each of them.
 */
#include "support/Showing.h"

#include "engine/display/Stage.h"

namespace test {

using namespace game;
using engine::Stage;

namespace {

void visitShowing(DisplayObject& object, bool evenTransparent, const std::function<void(DisplayObject&)>& visit) {
    // Returning here skips the children as well, so a hidden parent hides its whole subtree.
    if (!object.visible() || (object.alpha() == 0 && !evenTransparent)) return;
    visit(object);
    if (const auto* sprite = dynamic_cast<Sprite*>(&object))
        for (const auto& child : sprite->children()) visitShowing(*child, evenTransparent, visit);
}

}  // namespace

void forEachShowing(const std::function<void(DisplayObject&)>& visit) {
    visitShowing(Stage::getInstance().root(), false, visit);
}

Rect wholeStage() {
    const Size stage = Stage::getInstance().size();
    return {0, 0, stage.width, stage.height};
}

std::optional<Point> reachablePoint(const DisplayObject& object) {
    const Rect box = object.boundsIn(nullptr).intersection(wholeStage());
    if (box.empty()) return std::nullopt;
    // The middle comes first, then points nearer the edges: in a box 100 wide at x = 0, 50, 20 and
    // 80 are tried.
    for (const double down : {0.5, 0.2, 0.8})
        for (const double across : {0.5, 0.2, 0.8})
            if (const Point point{box.x + box.width * across, box.y + box.height * down}; object.reachableAt(point))
                return point;
    return std::nullopt;
}

std::optional<Point> pointToTap(std::string_view name) {
    std::optional<Point> topmost;
    visitShowing(Stage::getInstance().root(), true, [&](DisplayObject& object) {
        if (object.name() != name) return;
        // Later objects are drawn over earlier ones, so the last reachable match wins. An
        // unreachable match leaves the earlier answer standing.
        if (const auto point = reachablePoint(object)) topmost = point;
    });
    return topmost;
}

}  // namespace test
