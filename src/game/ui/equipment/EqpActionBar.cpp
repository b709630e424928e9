/*
 * Builds the inventory's bottom bar with its buttons laid out once, then switches between them by
 * visibility alone. The owner connects the buttons and sets their prices through `button`.
 */
#include "game/ui/equipment/EqpActionBar.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/objects/SlotNumObj.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Point BAR_AT{485, 410};
constexpr Point LEFT_PLACE{478, 414};
constexpr Point RIGHT_PLACE{582, 414};
constexpr Point COUNTER_AT{685, 419};
constexpr Point EMPTY_PLACES[] = {{477, 414}, {581, 414}};

}  // namespace

EqpActionBar::EqpActionBar() {
    const TextureAtlas& atlas = Assets::getGame();
    setY(-bannerLift().bar);
    addImage(*this, atlas, "botBtnBg", BAR_AT);
    // Several buttons share two places, those below `BTN_CANCEL` on the left and the rest on the
    // right, so a call to `offer` should name one per side or they overlap.
    for (const UpgBtn::Kind kind : UpgBtn::KINDS)
        _buttons[rules::indexOf(kind)] = place<UpgBtn>(kind < UpgBtn::BTN_CANCEL ? LEFT_PLACE : RIGHT_PLACE, kind);
    _counter = place<SlotNumObj>(COUNTER_AT);
    _emptyPlaces = add<Sprite>();
    for (const Point at : EMPTY_PLACES) addImage(*_emptyPlaces, atlas, "emptyBtn", at);
}

void EqpActionBar::offer(std::initializer_list<UpgBtn::Kind> kinds) {
    for (const auto& each : _buttons) each->setVisible(false);
    for (const UpgBtn::Kind kind : kinds) button(kind).setVisible(true);
    _emptyPlaces->setVisible(kinds.size() == 0);
}

}  // namespace game
