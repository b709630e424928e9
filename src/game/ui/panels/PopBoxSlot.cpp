/*
 * Draws one grid cell as a stack of layers that the constructor builds once; afterwards the
 * methods only swap pictures and visibility. setLocked, setBox and setRewardItem each call empty()
 * before showing anything, so nothing of the former content stays behind. The constructor does not
 * choose between background and lock, so setLocked has to run before the cell looks right.
 */
#include "game/ui/panels/PopBoxSlot.h"

#include "game/Assets.h"
#include "game/objects/ItemPictures.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/ui/equipment/ItemBadges.h"

namespace game {
namespace {

constexpr int NORMAL_FRAME = 1;
constexpr int LOCK_FRAME = 2;
/// By `rules::Currency`: the pictures and labels run gold, crystals, energy.
constexpr std::array<int, rules::CURRENCIES.size()> CURRENCY_FRAMES{0, 2, 1};

constexpr ItemBadges::Layout BADGES{.stat{-3, 21}, .statDigits = 4};
constexpr Point PICTURE_AT{2, 2};
constexpr Point CURRENCY_AT{2, -2};
constexpr double WEAPON_SCALE = 0.8;
constexpr double LIGHT_SCALE = 2.5;
constexpr double LIGHT_FPS = 30;

}  // namespace

PopBoxSlot::PopBoxSlot() {
    const TextureAtlas& atlas = Assets::getGame();
    _background = addImage(*this, atlas, "eqpSlotA", {}, NORMAL_FRAME);
    _picture = addImage(*this, atlas, "boxIcon");
    _badges = add<ItemBadges>(BADGES);
    _amountLine = add<Sprite>();
    // The amount line borrows the stat position of the badges, so a currency reward reads where an
    // item's stat would.
    _currencyLabel = addClip(*_amountLine, atlas, langSequence("boxInfoTxt"), BADGES.statLabelAt());
    _amount = _amountLine->place<NumObj>(BADGES.stat, BADGES.statDigits, NumObj::GWS, false, NumObj::CENTER);
    _amount->setName("amount");
    _light = addClip(*this, atlas, "boxOpenLight", {}, LIGHT_FPS);
    _light->alignPivot();
    _light->setScale(LIGHT_SCALE);
    _light->setBlendMode(BlendMode::Add);
    _light->setLoop(false);
    _lock = addImage(*this, atlas, "eqpSlotA", {}, LOCK_FRAME);
    _lock->setName("lock");

    _background->alignPivot();
    _lock->alignPivot();
    // The other layers lie over the background and would take its touches if they were left
    // touchable.
    for (const auto& layer : children()) layer->setTouchable(layer == _background || layer == _lock);
    hide();
}

void PopBoxSlot::setLocked(bool locked) {
    _lock->setVisible(locked);
    _background->setVisible(!locked);
    empty();
}

void PopBoxSlot::setBox(rules::Chest chest) {
    empty();
    // The frame is the chest's value less one: value 1 takes frame 0.
    showPicture(Assets::getGame().get("boxIcon", static_cast<int>(chest) - 1), PICTURE_AT);
}

void PopBoxSlot::setRewardItem(const BoxReward& reward) {
    _light->setVisible(true);
    _light->restart();
    _scope.animate(*_light);
    // empty() leaves the light alone, so the flash started above plays on over the new content.
    empty();
    std::visit([this](const auto& held) { showReward(held); }, reward);
}

void PopBoxSlot::hide() {
    _scope.clear();
    _light->setVisible(false);
}

void PopBoxSlot::empty() {
    _picture->setVisible(false);
    _badges->setVisible(false);
    _amountLine->setVisible(false);
}

void PopBoxSlot::showPicture(const Region& picture, Point centre, double scale) {
    _picture->setRegion(picture);
    _picture->alignPivot();
    _picture->setPosition(centre);
    _picture->setScale(scale);
    _picture->setVisible(true);
}

void PopBoxSlot::showReward(rules::Price amount) {
    // Both the picture and the label use this frame; the currency at index 1, for example, takes
    // frame 2.
    const int frame = CURRENCY_FRAMES[rules::indexOf(amount.currency)];
    showPicture(Assets::getGame().get("goldIconB", frame), CURRENCY_AT);
    _currencyLabel->setFrame(frame);
    _amount->setNum(amount.amount);
    _amountLine->setVisible(true);
}

void PopBoxSlot::showReward(const EqpPtr& item) {
    // The cell is already empty and flashing by now, so a null item needs no more work.
    if (!item) return;
    const bool armour = item->inventory() == rules::SLOT_EQP;
    showPicture(itemThumbnail(item->code()), armour ? PICTURE_AT : Point{}, armour ? 1 : WEAPON_SCALE);
    _badges->show(*item);
    _badges->setVisible(true);
}

}  // namespace game
