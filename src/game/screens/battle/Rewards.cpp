/*
 * Books what the player earns and shows it on the field. makeMonItem() takes a monster's drop
 * apart: currencies go through pay(), which adds them to the data and then starts the coins,
 * experience may raise the level, and a chest becomes a box on the ground. A box counts for
 * nothing until pickUp() stores it.
 */
#include "game/screens/battle/Rewards.h"

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/ani/MonAni.h"
#include "game/objects/battle/DropBox.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/BattleState.h"
#include "game/ui/TopWarnBar.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatTopInter.h"

namespace game {

using enum rules::Currency;

void Rewards::draw() {
    for (auto& box : _vBox) {
        box = _scene.alertSp->add<DropBox>();
        // The handler keeps a reference to the array slot, which is a member and does not move, so
        // it stays good as long as this object.
        box->onPhase(_scope, TouchPhase::Began, [this, &box](const Touch&) { pickUp(*box); });
    }
    _coins.draw();
}

void Rewards::makeMonItem(const rules::Drop& drop, const MonAni& monster) {
    if (_state.tutoFlag) return;
    // A currency with an amount of 0 is skipped; otherwise it would still make two empty coins.
    for (const rules::Price loot : {rules::Price{Gold, drop.gold}, {Jewel, drop.jewel}, {Energy, drop.energy}})
        if (loot.amount > 0) pay(loot, {.monster = &monster});
    if (drop.exp > 0) gainExp(drop.exp);
    if (drop.chest) dropBox(*drop.chest, monster.x());
}

void Rewards::pay(rules::Price loot, CoinSource source) {
    DataMgr& data = DataMgr::getInstance();
    switch (loot.currency) {
        case Gold: data.incGold(loot.amount); break;
        case Jewel: data.incJewel(loot.amount); break;
        case Energy: data.incEnergy(loot.amount); break;
    }
    _coins.makeCoinItem(loot, source);
}

void Rewards::gainExp(int exp) {
    if (DataMgr::getInstance().incExp(exp)) {
        _scene.rauk->levelup();
        _scene.botInter->actLevelup();
    }
    _scene.botInter->updateRaukExp();
}

void Rewards::dropBox(rules::Chest chest, double x) {
    DropBox& box = *_vBox[_boxIdx];
    // After slot 14 comes slot 0 again. The old box there is reused whether it was picked up or
    // not.
    _boxIdx = (_boxIdx + 1) % _vBox.size();
    box.setPosition(x, RAUK_OY);
    box.init(chest, RAUK_OY + 20);
    playSound(SOUND_BOX_SHAKE);
}

void Rewards::pickUp(DropBox& box) {
    DataMgr& data = DataMgr::getInstance();
    // With no slot free the box stays where it is and can be tapped again later.
    if (data.getBoxDataNum() >= data.slotBox) {
        _game.showCustomPopup<TopWarnBar>(TopWarnBar::NOT_ENOUGH_BOX);
        playSound(SOUND_WARN);
        return;
    }
    box.collect(RAUK_OY + 5, RAUK_OY - 20);
    data.inputBoxData(box.chest());
    // Saves after the box is in the data, so that the save includes it.
    SaveMgr::getInstance().saveBattleLocal();
    _scene.topInter->updateBox(data.getBoxDataNum());
    playSound(SOUND_BOX_GET);
}

void Rewards::enterHandler() {
    _coins.enterHandler(_state.speedMul);
}

void Rewards::hideAllCoinBox() {
    for (const auto& box : _vBox) box->hide();
    _coins.hideAll();
}

}  // namespace game
