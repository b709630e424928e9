/*
 * Shows one label at a time from a clip whose frames follow the order of `Item`.
 */
#include "game/objects/battle/ItemTxtObj.h"

#include "game/Assets.h"

namespace game {

ItemTxtObj::ItemTxtObj() : MovieClip(Assets::getBattle().frames(langSequence("itemTxt"))) {
    alignPivot();
    setAlpha(0);
    setTouchable(false);
}

void ItemTxtObj::show(Item item, Point at) {
    constexpr double RISE = 40;
    // Otherwise the last label's delayed fade would hide the new one early.
    _scope.clear();
    setFrame(static_cast<int>(item));
    setPosition(at);
    setAlpha(1);
    _scope.tween(*this, 0.3s, Ease::BackOut).y(at.y - RISE);
    _scope.tween(*this, 0.3s).alpha(0).delay(3s);
}

}  // namespace game
