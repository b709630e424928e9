/*
 * Small helpers that place and build what the panels have in common.
 */
#include "game/ui/panels/PanelWidgets.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {

void centreAt(DisplayObject& object, double y) {
    // Sets the left edge, so the object needs its final width first: 100 wide gives 400 - 50 =
    // 350.
    object.setPosition(LAYOUT_CENTER_X - object.width() / 2, y);
}

std::shared_ptr<Button> addLabelledButton(Sprite& parent, std::string_view plate, std::string_view label, Point at,
                                          double nudge) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    auto button = addButton(parent, atlas, plate, at);
    button->setName(label);
    addWordImage(*button, atlas, label, {button->width() / 2 + nudge, button->height() / 2})->alignPivot();
    return button;
}

}  // namespace game
