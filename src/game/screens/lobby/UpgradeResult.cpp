/*
 * An enhancement plays as a chain of timers: charge, announcement, one bar step per level, then a
 * wait for a tap. The timers live in the view's `shown` scope and die when the lobby changes
 * interface, so `settle` can hand over the experience they had not reached. A null `_item` means
 * that nothing is owed.
 */
#include "game/screens/lobby/UpgradeResult.h"

#include "engine/display/ParticleSystem.h"
#include "game/Palette.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InGame.h"
#include "game/screens/lobby/Hangar.h"
#include "game/screens/lobby/LightMask.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/UpgradeNews.h"
#include "game/ui/lobby/TopStatusSp.h"

namespace game {
namespace {

constexpr double CHARGE_PARTICLES = 76;
constexpr Seconds CHARGE_TIME = 2s, ANNOUNCE_TIME = 2.5s, FLASH_TIME = 0.7s, STEP_TIME = 0.3s;

}  // namespace

void UpgradeResult::play(EqpPtr item, UpgradeSuccess success, int exp) {
    _item = std::move(item);
    _expLeft = exp;
    _view.presentItem(_item);

    engine::ParticleSystem& charge = _view.hangar->charge();
    double& particles = charge.settings().maxParticles;
    particles = 1;
    charge.start();
    // The particle limit climbs from 1 to 76 in 2 s, half a second before the announcement.
    _view.shown.tween(charge, CHARGE_TIME, Ease::CircIn).value("particles", particles, CHARGE_PARTICLES);
    playSound(SOUND_UPG);
    _view.shown.after(ANNOUNCE_TIME, [this, success] { announce(success); });
}

void UpgradeResult::announce(UpgradeSuccess success) {
    _view.hangar->charge().stop();
    _view.lightMask->cover(palette::WHITE);
    _view.lightMask->fadeOut(FLASH_TIME, Ease::CircIn);
    _view.upgradeNews->show(success);
    playSound(SOUND_UPG_END);
    _view.shown.after(FLASH_TIME, [this] { fillBar(); });
}

void UpgradeResult::fillBar() {
    _view.describeItem(_item);
    // Experience left over at the top level stays in `_expLeft`, and `grant` limits it later.
    if (EqpMgr::isMaxLv(*_item)) return finish();

    // A step never goes past the next level. With 250 left and 100 needed, it adds 100, fills the
    // bar and comes back for the other 150.
    const int step = std::min(_expLeft, EqpMgr::getExpForLvup(*_item));
    _expLeft -= step;
    _item->incExp(step);
    playSound(SOUND_POWERUP);
    if (_expLeft > 0) {
        _view.title->setExpBar(1, true);
        _view.shown.after(STEP_TIME, [this] { fillBar(); });
    } else {
        _view.title->setExpBar(EqpMgr::getExpPer(_item->grade(), _item->lv(), _item->exp()), true);
        _view.shown.after(STEP_TIME, [this] { finish(); });
    }
}

void UpgradeResult::finish() {
    // The last step may have completed a level.
    _view.describeItem(_item);
    // The slot is read first because `settle` lets go of the item.
    const bool armour = _item->inventory() == rules::SLOT_EQP;
    settle();
    QuestMgr::getInstance().chkQuest(armour ? rules::QUEST_UPG_EQP : rules::QUEST_UPG_WEA, 0, true);
    _view.lightMask->awaitTap([this] { _view.lobby.setInterface(LobbyInterface::INTER_EQP); });
}

void UpgradeResult::settle() {
    // A second call finds no item and does nothing, so experience is not given twice.
    if (!_item) return;
    grant(*_item, _expLeft);
    _item = nullptr;
}

void UpgradeResult::grant(EqpData& item, int exp) {
    // If the top level starts at 1000 and the item has 950, a grant of 80 adds 50. An item already
    // past that start gets 0, not a negative amount.
    const int room = rules::eqpLevelStart(item.grade(), EqpMgr::EQP_MAX_LV) - item.exp();
    item.incExp(std::max(0, std::min(exp, room)));
    // This runs even for a grant of 0, since the steps in `fillBar` add experience without
    // recomputing stats.
    DataMgr::getInstance().updateRaukStatus();
    DataMgr::getInstance().updateWeaponStatus();
}

}  // namespace game
