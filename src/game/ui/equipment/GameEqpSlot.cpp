/*
 * Builds one inventory cell as a fixed stack of layers and switches them to match the item it
 * holds. The constructor picks the armour or weapon layout, creates the layers once from back to
 * front, and ends in `update`, which derives the look from the stored item and `DataMgr`. A newly
 * set item therefore stays undrawn until `update` runs, and `update` leaves the lock as it is.
 */
#include "game/ui/equipment/GameEqpSlot.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/ItemPictures.h"
#include "game/objects/Widgets.h"
#include "game/ui/equipment/ItemBadges.h"

namespace game {
namespace {

/// The frames of a cell's background sequence.
enum Background { IN_USE, NORMAL, LOCK, SELECTED };

struct CellLayout {
    std::string_view backgrounds;
    Point picture;
    Point newMark;
    ItemBadges::Layout badges;
};

constexpr CellLayout ARMOUR_CELL{"eqpSlotA", {2, 2}, {-44, -24}, {}};
constexpr CellLayout WEAPON_CELL{"weaSlotA",
                                 {0, 0},
                                 {-69, -24},
                                 {.grade{-75, -50},
                                  .levelLabel{22, -47},
                                  .level{45, -43},
                                  .statLabel{-50, 18},
                                  .stat{10, 21},
                                  .statDigits = 4,
                                  .percentMark{45, 22}}};
constexpr Point KIND_MARK_AT{-70, 22};

}  // namespace

GameEqpSlot::GameEqpSlot(rules::Inventory inventory) {
    const TextureAtlas& atlas = Assets::getGame();
    const CellLayout& layout = inventory == rules::SLOT_EQP ? ARMOUR_CELL : WEAPON_CELL;
    _backgrounds = layout.backgrounds;

    _background = addImage(*this, atlas, _backgrounds, {}, NORMAL);
    _selected = addImage(*this, atlas, _backgrounds, {}, SELECTED);
    _glow = addImage(*this, atlas, _backgrounds, {}, IN_USE);
    _glow->setBlendMode(BlendMode::Add);
    _picture = place<Image>(layout.picture, itemThumbnail({}));
    _badges = add<ItemBadges>(layout.badges);
    _kindMark = addClip(*this, atlas, "weaMark", KIND_MARK_AT);
    _newMark = addImage(*this, atlas, "slotNewMark", layout.newMark);
    _usedLabel = addWordImage(*this, atlas, "useTxt");
    _lock = addImage(*this, atlas, _backgrounds, {}, LOCK);

    for (const auto& centred : {_background, _selected, _glow, _usedLabel, _lock}) centred->alignPivot();
    // This has to follow the last child added. With the other layers untouchable, a tap on the
    // picture or the badges counts for the background, the same area that `localBounds` reports.
    for (const auto& layer : children()) layer->setTouchable(layer == _background);
    // The lock layer's visibility is itself the state that `locked` reads, so it needs a defined
    // start.
    setLocked(false);
    update();
}

void GameEqpSlot::update() {
    const bool inUse = DataMgr::getInstance().isEquipped(_item);
    const bool frontWeapon = _item && _item->type() == rules::Part::WeaponFront;
    _background->setRegion(Assets::getGame().get(_backgrounds, inUse ? IN_USE : NORMAL));
    // The material mark is lost on each redraw, so a caller that still needs it must call
    // `setSelect` again afterwards.
    _selected->setVisible(false);
    _glow->setVisible(inUse);
    _usedLabel->setVisible(inUse);
    _picture->setVisible(_item != nullptr);
    _badges->setVisible(_item != nullptr);
    _kindMark->setVisible(frontWeapon);
    _newMark->setVisible(_item && _item->newFlag());
    // An empty cell stops here, since the lines below dereference the item. The picture keeps its
    // old region but is already hidden.
    if (!_item) return;

    _picture->setRegion(itemThumbnail(_item->code()));
    _picture->alignPivot();
    _badges->show(*_item);
    // Colours count from 1 and frames from 0, so colour 1 shows frame 0.
    if (frontWeapon) _kindMark->setFrame(_item->color() - 1);
}

void GameEqpSlot::setUsedAlpha(double alpha) {
    _glow->setAlpha(alpha);
    _usedLabel->setAlpha(alpha);
}

}  // namespace game
