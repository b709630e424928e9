/*
 * Waits, brings an airship in from the right, and turns a tap on it into a gift. Each stage starts
 * with a decision whether a ship comes; the wait and the flight then advance frame by frame,
 * scaled by the battle speed. A tap draws one gift: gold and energy are handed over at once, while
 * other gifts pause the battle behind a message and stay pending until actItemShip is called. The
 * pending gift is the shared state that links the tap to the payout.
 */
#include "game/screens/battle/SupplyShip.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/screens/battle/BattleTempo.h"
#include "game/screens/battle/Rewards.h"
#include "game/ui/PopMsg.h"
#include "game/util/VuxUtil.h"
#include "rules/Int32.h"

namespace game {
namespace {

using enum Item;

// Counted down by speedMul, so at double speed the wait lasts 150 frames.
constexpr double WAIT_FRAMES = 300;
constexpr Point ENTRY{1000, 170};
constexpr double EXIT_X = -200;
constexpr Point CRUISE{-2, 0};
constexpr Point CLIMB{-6, -4};
constexpr Point BUFF_LABEL{RAUK_OX + 30, RAUK_OY - 100};

struct BuffGift {
    Item item;
    Buff buff;
    RaukEffect effect;
    bool aura;
    SoundClip sound;
};
// startBuff looks gifts up here without checking for a miss, so a new buff item needs a row before
// it can be drawn.
constexpr BuffGift BUFF_GIFTS[] = {
    {ITEM_BUFF_ATT, Buff::BUFF_ATT, RaukEffect::AttUp, true, SOUND_POWERUP},
    {ITEM_BUFF_DEF, Buff::BUFF_DEF, RaukEffect::DefUp, true, SOUND_POWERUP},
    {ITEM_BUFF_GOLD_UP, Buff::BUFF_GOLD, RaukEffect::GoldUp, false, SOUND_POWERUP},
    {ITEM_BUFF_DROP_UP, Buff::BUFF_DROP, RaukEffect::DropUp, false, SOUND_POWERUP},
    {ITEM_BUFF_EXP_UP, Buff::BUFF_EXP, RaukEffect::ExpUp, false, SOUND_POWERUP},
    {ITEM_BUFF_SPEED_UP, Buff::BUFF_SPEED, RaukEffect::SpeedUp, false, SOUND_SPEEDUP},
};

// Nine gifts compete for the front place. When the speed buff would not help, its place counts as
// gold, which then holds two of the nine.
Item drawGift() {
    std::vector gifts{ITEM_GOLD, ITEM_JEWEL, ITEM_ENERGY};
    for (const BuffGift& gift : BUFF_GIFTS) gifts.push_back(gift.item);
    VuxUtil::shuffle(gifts);
    VuxUtil::shuffle(gifts);
    return gifts.front() == ITEM_BUFF_SPEED_UP && !BattleTempo::speedBuffHelps() ? ITEM_GOLD : gifts.front();
}

// Amounts vary by a fifth either way: at myNowStage0 = 10 the gold base is 150, giving roughly 120
// to 180. An item other than gold or energy yields crystals.
rules::Price rollLoot(Item item) {
    const DataMgr& data = DataMgr::getInstance();
    const auto about = [](double amount) { return rules::toInt32(amount * randomBetween(0.8, 1.2)); };
    if (item == ITEM_GOLD) return {rules::Currency::Gold, about(50 + 10.0 * data.myNowStage0)};
    if (item == ITEM_ENERGY) return {rules::Currency::Energy, about(5 + data.getRaukLv())};
    return {rules::Currency::Jewel, 1 + randomInt(5)};
}

}  // namespace

void SupplyShip::initItemShip() {
    hideItemShip();
    OfferwallMgr& videos = OfferwallMgr::getInstance();
    const bool comes = !_state.tutoFlag && videos.hasTnkVideoAd() && videos.chkTnkVideoDelay();
    _itemShipNum = comes ? std::optional(WAIT_FRAMES) : std::nullopt;
}

void SupplyShip::countDown() {
    // An empty counter means no ship is due. showItemShip empties it, so one wait brings one ship.
    if (_itemShipNum && (*_itemShipNum -= _state.speedMul) <= 0) showItemShip();
}

void SupplyShip::showItemShip() {
    MovieClip& ship = *_scene.itemShip;
    _itemShipNum.reset();
    _velocity = CRUISE;
    ship.setPosition(ENTRY);
    ship.setVisible(true);
    _flight.animate(ship);
    // The tap has its own handle so that it can be cancelled while the ship keeps animating on its
    // way out.
    _tap = ship.onPhase(_flight, TouchPhase::Began, [this](const Touch&) { onTap(); });
    playSound(SOUND_BOX_SHIP);
}

void SupplyShip::fly() {
    MovieClip& ship = *_scene.itemShip;
    if (!ship.visible()) return;
    ship.setPosition(ship.position() + Point{_velocity.x * _state.speedMul, _velocity.y * _state.speedMul});
    if (ship.x() < EXIT_X) hideItemShip();
}

void SupplyShip::hideItemShip() {
    _flight.clear();
    _scene.itemShip->setVisible(false);
}

// Emptying the pending gift makes a second actItemShip do nothing, and cancelling the tap prevents
// another draw from the departing ship.
void SupplyShip::outItemShip() {
    _velocity = CLIMB;
    _tap.cancel();
    _nowItemShipType.reset();
}

void SupplyShip::onTap() {
    if (!_state.inPlay()) return;
    _nowItemShipType = drawGift();
    if (_nowItemShipType == ITEM_GOLD || _nowItemShipType == ITEM_ENERGY) {
        actItemShip();
        playSound(SOUND_BOX_GET);
    } else if (_tempo.pauseGame(false)) {
        showMessage(Msg::ReadyVideoItem);
    }
}

void SupplyShip::actItemShip() {
    if (!_nowItemShipType) return;
    // Copied first, because outItemShip empties the field.
    const Item item = *_nowItemShipType;
    outItemShip();
    _tempo.continueGame();
    // Relies on the order of the Item enum: gold, jewel and energy must stay below ITEM_BUFF_ATT,
    // and the buffs from it upwards.
    if (item < ITEM_BUFF_ATT)
        payOut(item);
    else
        startBuff(item);
}

void SupplyShip::payOut(Item item) {
    const Point ship = _scene.itemShip->position();
    _rewards.pay(rollLoot(item), {.point = ship});
    // Saved after the payment, so that the save includes it.
    SaveMgr::getInstance().saveBattleLocal();
    _scene.itemTxtObj->show(item, ship);
}

void SupplyShip::startBuff(Item item) {
    const BuffGift& gift = *std::ranges::find(BUFF_GIFTS, item, &BuffGift::item);
    if (gift.buff == Buff::BUFF_SPEED) _tempo.setBuffedSpeedMul();
    BuffMgr::getInstance().actBuffEff(gift.buff);
    _scene.itemTxtObj->show(item, BUFF_LABEL);
    _scene.rauk->raukEffAni(gift.effect);
    if (gift.aura) _scene.rauk->raukEffAni(RaukEffect::BuffAni);
    playSound(gift.sound);
}

}  // namespace game
