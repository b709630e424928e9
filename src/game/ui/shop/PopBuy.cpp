/*
 * Lets the player choose a count, shows the total and sends the purchase. The widgets are made
 * once in the constructor, while `init()` resets the count and connects the buttons anew at each
 * opening. `destroy()` only disconnects and hides, so the same popup can be opened again.
 */
#include "game/ui/shop/PopBuy.h"

#include "game/Assets.h"
#include "game/custom/InGameConst.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/ui/shop/Purchase.h"

namespace game {
namespace {

constexpr Text BUY_TITLE{"아이템 구입", "Buy Item", "アイテム購入"};

constexpr Point ITEM_AT{-96, -64};
constexpr Point TIMES_AT{-10, -36};
constexpr Point COUNT_AT{14, -48};
constexpr Point LEFT_ARROW_AT{-162, -52};
constexpr Point RIGHT_ARROW_AT{162, -52};
constexpr Point CURRENCY_AT{-72, 24};
constexpr Point PRICE_AT{-38, 24};
constexpr Point OK_AT{-172, 75};
constexpr Point CANCEL_AT{2, 75};

}  // namespace

PopBuy::PopBuy() {
    const TextureAtlas& atlas = Assets::getPopupGame();
    setTitle(BUY_TITLE.get());
    _item = addClip(*this, atlas, "buyPopIcon", ITEM_AT);
    addImage(*this, atlas, "buyPopX", TIMES_AT);
    _count = place<NumObj>(COUNT_AT, 2, NumObj::GBBB, false, NumObj::LEFT);
    _count->setName("buyCount");
    _currency = addClip(*this, atlas, "buyPopCO", CURRENCY_AT);
    _price = place<NumObj>(PRICE_AT, 6, NumObj::GBB, false, NumObj::LEFT);
    _price->setName("buyPrice");

    _lessBtn = addButton(*this, atlas, "buyPopArrow", LEFT_ARROW_AT);
    _lessBtn->setName("buyLessBtn");
    _moreBtn = addButton(*this, atlas, "buyPopArrow", RIGHT_ARROW_AT);
    _moreBtn->setName("buyMoreBtn");
    // Both arrows use the same image, so the right one is mirrored.
    _moreBtn->setScaleX(-1);
    _okBtn = addWordButton(*this, Assets::getPopupCommon(), "okBtn", OK_AT);
    _cancelBtn = addWordButton(*this, Assets::getPopupCommon(), "cancelBtn", CANCEL_AT);
}

void PopBuy::init(int slot) {
    popIn(0.2s, Ease::CircOut);
    _slot = slot;
    _cnt = 1;
    _item->setFrame(slot);
    // The icon follows the slot and not the price, so it has to agree with the currency in
    // `ITEM_PRICE`.
    _currency->setFrame(slot == rules::ITEM_MEAT ? 0 : 1);
    setPrice();

    // Drops connections left by an earlier opening. Without this a second `init()` would make one
    // press change the count twice.
    _input.clear();
    _lessBtn->onTrigger.connect(_input, [this] { changeCount(-1); });
    _moreBtn->onTrigger.connect(_input, [this] { changeCount(1); });
    _okBtn->onTrigger.connect(_input, [this] { buy(); });
    _cancelBtn->onTrigger.connect(_input, [this] {
        playSound(SOUND_POP_CLOSE);
        destroy();
    });
}

void PopBuy::destroy() {
    _input.clear();
    setVisible(false);
}

// Multiplies the price of one item by the count and keeps its currency: 3 items at 30 cost 90.
rules::Price PopBuy::total() const {
    const rules::Price each = InGameConst::ITEM_PRICE.at(_slot);
    return {each.currency, each.amount * _cnt};
}

void PopBuy::setPrice() {
    _count->setNum(_cnt);
    _price->setNum(total().amount);
}

void PopBuy::changeCount(int by) {
    const int count = _cnt + by;
    // A step outside 1 to `ITEM_BUY_MAX_NUM` is ignored, without a sound: pressing less at 1 would
    // give 0, so the count stays 1.
    if (count < 1 || count > InGameConst::ITEM_BUY_MAX_NUM) return;
    _cnt = count;
    setPrice();
    playSound(SOUND_CLICK_S);
}

void PopBuy::buy() {
    // `checkFunds` has already told the player when the money is short, and the popup closes in
    // either case.
    if (checkFunds(total())) ConnectMgr::getInstance().buyItem(_slot, _cnt);
    destroy();
}

}  // namespace game
