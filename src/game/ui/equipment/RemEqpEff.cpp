/*
 * Plays a short additive blue flash of an item's picture, which grows from 1.2 to 1.5 times its
 * size while it fades out.
 */
#include "game/ui/equipment/RemEqpEff.h"

#include "game/objects/ItemPictures.h"

namespace game {
namespace {

constexpr Color FLASH_BLUE = 0x0000FF;
constexpr double FIRST_SCALE = 1.2;
constexpr double LAST_SCALE = 1.5;

}  // namespace

RemEqpEff::RemEqpEff() : Image(itemPicture({})) {
    setName("unequipFlash");
    setVisible(false);
    setTouchable(false);
    setTint(FLASH_BLUE);
    setBlendMode(BlendMode::Add);
}

void RemEqpEff::init(const EqpData& item, Point at) {
    setVisible(true);
    setRegion(itemPicture(item.code()));
    alignPivot();
    setPosition(at);
    setAlpha(1);
    setScale(FIRST_SCALE);
    // Ends a running flash first, so that two tweens never compete for the alpha and scale just
    // reset.
    _flash.clear();
    _flash.tween(*this, 0.3s, Ease::CircOut).alpha(0).scale(LAST_SCALE);
}

}  // namespace game
