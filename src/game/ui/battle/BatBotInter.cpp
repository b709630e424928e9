/*
 * Lays out the battle's bottom bar and connects its buttons to the battle screen. The constructor
 * leaves it lowered and hidden; `init` raises it and calls `initEvent`, which resets the buttons
 * and connects their taps. The battle then reports cool times and changes of state through the
 * setters and update methods. Taps have a scope of their own, so they can be cut off without
 * stopping the slide.
 */
#include "game/ui/battle/BatBotInter.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/battle/BattleHost.h"
#include "game/screens/InBattle.h"
#include "game/ui/battle/BattleButtons.h"
#include "game/ui/battle/RaukBar.h"

namespace game {
namespace {

constexpr double RAISED_Y = 40, LOWERED_Y = 120;
constexpr Seconds RISE_TIME = 0.3s;

// On a narrow screen, in the order of `RaukAction` and of `Special`.
constexpr std::array<Point, 3> ACTION_PLACES{{{562, 368}, {473, 369}, {405, 369}}};
constexpr std::array<Point, 2> SPECIAL_PLACES{{{654, 373}, {720, 373}}};

}  // namespace

BatBotInter::BatBotInter(InBattle& battle) : _battle(battle) {
    addImage(*this, Assets::getBattle(), "botBg", {0, 363})->setTouchable(false);
    _raukBar = place<RaukBar>({12, 402}, battle.getRauk());
    _meatBtn = place<MeatBtnObj>({295, 370});

    // The index becomes the action, and the setters look buttons up by the action's number, so
    // both have to agree.
    for (std::size_t i = 0; i < _raukBtns.size(); ++i)
        _raukBtns[i] = place<RaukBtnObj>(rightAligned(ACTION_PLACES[i]), static_cast<RaukAction>(i));
    // A weapon kind and its skill share their number.
    const std::array skills{rules::SKILL_RAUK, static_cast<rules::Skill>(DataMgr::getInstance().weaWd())};
    // `skills` has to keep the order of `Special`: the unit's own skill, then that of the weapon
    // in use.
    for (std::size_t i = 0; i < _skillBtns.size(); ++i)
        _skillBtns[i] = place<SkillBtnObj>(rightAligned(SPECIAL_PLACES[i]), skills[i]);
    setY(LOWERED_Y);
    // Even down there, the top of the portrait would show.
    setVisible(false);
}

void BatBotInter::init() {
    setVisible(true);
    // With no lift for a banner the bar rises from 120 to 40; a lift of 30 would take it to 10.
    _scope.tween(*this, RISE_TIME, Ease::CircOut).y(RAISED_Y - bannerLift().bar);
    initEvent();
}

void BatBotInter::initEvent() {
    // Calling this again must not connect a button twice, or one tap would act twice.
    destroyEvent();
    for (const auto& button : _raukBtns) button->init();
    // Dash is the only one of the action buttons that is connected here.
    _raukBtns[rules::indexOf(RaukAction::Dash)]->onTrigger().connect(_taps, [this] { _battle.useRaukDash(); });
    for (const Special special : {Special::Unit, Special::Weapon}) {
        SkillBtnObj& button = *_skillBtns[rules::indexOf(special)];
        button.init();
        button.onTrigger().connect(_taps, [this, special] { _battle.readyRaukSkill(special); });
    }
    _meatBtn->init();
    _meatBtn->onTrigger.connect(_taps, [this] {
        // The button plays its use only if the battle accepted the meat.
        if (_battle.useMeatItem()) _meatBtn->useAct();
    });
    _raukBar->init();
}

void BatBotInter::destroyEvent() {
    _taps.clear();
}

void BatBotInter::setRaukBtnMask(RaukAction action, double left) {
    _raukBtns[rules::indexOf(action)]->setMask(left);
}

void BatBotInter::setSkillBtnMask(Special special, double left) {
    _skillBtns[rules::indexOf(special)]->setMask(left);
}

void BatBotInter::updateRaukSta() {
    _raukBar->setStaBar();
}

void BatBotInter::updateRaukExp() {
    _raukBar->setExpBar();
}

void BatBotInter::actLevelup() {
    _raukBar->init();
}

void BatBotInter::enterHandler() {
    _meatBtn->enterHandler();
}

}  // namespace game
