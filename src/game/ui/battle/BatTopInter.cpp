/*
 * Fills the bar over the battle and wires its buttons. The constructor builds each part once and
 * leaves the bar out of sight at HIDDEN_Y; init then slides it down, refreshes the stage parts and
 * connects the listeners of the visit. The pause and time-machine buttons stay dead until
 * initEvent is called as well, since their listeners sit in a scope of their own that can be
 * dropped and renewed during a visit. Amounts, buffs and boxes are not polled: they change when
 * the battle or a manager calls the matching method.
 */
#include "game/ui/battle/BatTopInter.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Palette.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/screens/InBattle.h"
#include "game/ui/PopMsg.h"
#include "game/ui/battle/TopBarParts.h"
#include "game/ui/panels/PopQuest.h"
#include "rules/TimeMachine.h"

namespace game {
namespace {

constexpr double HIDDEN_Y = -120;
constexpr Seconds SLIDE_TIME = 0.3s;

constexpr double COUNTER_Y = 8;
struct Counter {
    rules::Currency currency;
    double x;
    Color color;
    std::string_view name;
};
const Counter COUNTERS[] = {
    {rules::Currency::Gold, 30, palette::GOLD, "battleGold"},
    {rules::Currency::Jewel, 173, palette::JEWEL, "battleJewel"},
    {rules::Currency::Energy, 269, 0xFF8CFF, "battleEnergy"},
};

constexpr double BUFFS_X = 562;
constexpr double BUFF_PITCH = 45;
constexpr double CORNER_X = 740;
constexpr double TIMEMA_FPS = 30;

// The stored stage counts from 0 and the player's from 1, so a stored 0 is shown as stage 1.
int stageNumber() {
    return DataMgr::getInstance().myNowStage0 + 1;
}

}  // namespace

BatTopInter::BatTopInter(InBattle& battle, Game& game) : _battle(battle), _game(game) {
    const TextureAtlas& atlas = Assets::getBattle();
    addCounters();
    // Index 2, for example, gives x = 562 + 45 * 2 = 652 before the alignment to the right.
    for (std::size_t i = 0; i < _buffIcons.size(); ++i)
        _buffIcons[i] = place<BuffIcon>(rightAligned({BUFFS_X + BUFF_PITCH * static_cast<double>(i), 1}));

    _timemaBtn = addClip(*this, atlas, "timemaBtn", rightAligned({CORNER_X, 43}), TIMEMA_FPS);
    _scope.animate(*_timemaBtn);
    _pauseBtn = addButton(*this, atlas, "pauseBtn", rightAligned({CORNER_X, -8}));
    _questBtn = addWordButton(*this, atlas, "questBtn", {4, 55});
    _speedBooster = place<BoosterIcon>({8, 115}, rules::SHOP_BUFF_SPEED);
    _boxBooster = place<BoosterIcon>({8, 168}, rules::SHOP_BUFF_BOX);
    _stageTitle = add<StageTitle>();
    _stageBar = place<StageBar>({10, 45});
    setY(HIDDEN_Y);
}

void BatTopInter::addCounters() {
    const TextureAtlas& atlas = Assets::getBattle();
    const auto strip = add<Sprite>();
    strip->setTouchable(false);
    addImage(*strip, atlas, "topBg", {0, -1});
    for (const Counter& counter : COUNTERS) {
        const auto number = strip->place<NumObj>({counter.x, COUNTER_Y}, 10, NumObj::BBS, false, NumObj::LEFT);
        number->setTint(counter.color);
        number->setName(counter.name);
        // Filed by currency, so the rows of COUNTERS may stand in any order. A currency without a
        // row would leave a null pointer here, which showTotal dereferences unchecked.
        _totals[rules::indexOf(counter.currency)] = number;
    }
    _boxNum = strip->place<NumObj>({373, COUNTER_Y}, 2, NumObj::BBS);
    _boxNum->setName("battleBoxes");
    addImage(*strip, atlas, "numSlash", {395, COUNTER_Y});
    // The limit is written once and its number is not kept in a member, so it stays as it was when
    // the bar was built.
    strip->place<NumObj>({405, COUNTER_Y}, 2, NumObj::BBS)->setNum(DataMgr::getInstance().slotBox);
}

void BatTopInter::init(bool showStageBar) {
    _scope.tween(*this, SLIDE_TIME, Ease::CircOut).y(0);
    _stageBar->setVisible(showStageBar);
    initStageBar();
    chkTimema();
    initSideButtons();
}

void BatTopInter::initSideButtons() {
    // Cleared first, so that a second init does not connect the same listeners twice.
    _visitTaps.clear();
    _questBtn->setVisible(!_battle.tutoFlag());
    // In the tutorial the boosters are not initialised, so they keep the hidden state that their
    // constructor gave them.
    if (_battle.tutoFlag()) return;
    _speedBooster->init();
    _boxBooster->init();
    _speedBooster->onPhase(_visitTaps, TouchPhase::Began,
                           [this](const Touch&) { _battle.setSpeedMul(_speedBooster->step()); });
    _questBtn->onTrigger.connect(_visitTaps, [this] { _game.showCustomPopup<PopQuest>(); });
}

void BatTopInter::destroy() {
    _timemaBtn->leaveClock();
    destroyEvent();
    _visitTaps.clear();
}

void BatTopInter::initEvent() {
    // Makes repeated calls harmless: without it one tap would run the handlers twice.
    destroyEvent();
    _pauseBtn->onTrigger.connect(_stageTaps, [this] { _battle.pauseGame(); });
    _timemaBtn->onPhase(_stageTaps, TouchPhase::Began, [this](const Touch&) {
        // The battle is paused before the question appears, and nothing is asked when pauseGame
        // returns false.
        if (_battle.pauseGame()) showMessage(Msg::ConfirmTimeMachine1);
    });
}

void BatTopInter::destroyEvent() {
    _stageTaps.clear();
}

void BatTopInter::showTotal(rules::Currency currency, int amount, bool animate) {
    _totals[rules::indexOf(currency)]->showTotal(_scope, amount, animate);
}

void BatTopInter::updateBuffIcon(std::span<const Buff> running) {
    // Icons are matched by position: the first running buff takes the first icon, icons left over
    // are hidden, and buffs beyond the last icon are not drawn.
    for (std::size_t i = 0; i < _buffIcons.size(); ++i) {
        if (i < running.size()) {
            const double frames = BuffMgr::getInstance().getBuffT(running[i]);
            // Rounded up, so that a buff in its last fraction of a second still shows 1 instead of
            // 0.
            _buffIcons[i]->update(running[i], static_cast<int>(std::ceil(frames / engine::TICKS_PER_SECOND)));
        } else {
            _buffIcons[i]->hide();
        }
    }
}

void BatTopInter::updateBox(int count) {
    _boxNum->setNum(count);
}

void BatTopInter::chkTimema() {
    // Compares the index that counts from 0. With a minimum of 15 the button would first show on
    // the stage displayed as 16.
    _timemaBtn->setVisible(DataMgr::getInstance().myNowStage0 >= rules::TIME_MACHINE_MIN_STAGE);
}

void BatTopInter::showStageTitle() {
    _stageTitle->show(stageNumber());
}

void BatTopInter::initStageBar() {
    _stageBar->init(stageNumber());
}

void BatTopInter::setStageBar(double fraction, bool animate) {
    _stageBar->setBar(fraction, animate);
}

}  // namespace game
