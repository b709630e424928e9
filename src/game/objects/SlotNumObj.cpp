/*
 * Builds the counter and its plus button from one of two fixed layouts. The button does nothing
 * until `init` connects a callback, and the text is a placeholder until `updateSlotNum` is called.
 */
#include "game/objects/SlotNumObj.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

struct Layout {
    std::string_view background;
    Rect counter;
    bool shrink;
    std::string_view button;
    Point buttonAt;
};

constexpr Layout BIG{"slotBg", {8, 18, 62, 30}, true, "slotBtn", {64, -2}};
constexpr Layout SMALL{"slotBgS", {8, 19, 80, 20}, false, "slotBtnS", {76, 0}};

}  // namespace

SlotNumObj::SlotNumObj(Kind kind) {
    const Layout& layout = kind == Kind::Big ? BIG : SMALL;
    addImage(*this, Assets::getGame(), layout.background);
    _counter = addText(*this, layout.counter, {.size = 16, .shrink = layout.shrink, .wrap = false}, "10/10");
    _plus = addButton(*this, Assets::getGame(), layout.button, layout.buttonAt);
}

void SlotNumObj::init(std::function<void()> onPlus) {
    // Without this, a second `init` would leave both callbacks connected, and one tap would run
    // them both.
    _armed.clear();
    _plus->onTrigger.connect(_armed, std::move(onPlus));
}

}  // namespace game
