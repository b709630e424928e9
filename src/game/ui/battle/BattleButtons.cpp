/*
 * Draws the battle buttons that are locked while a cool time runs. CoolTimeButton has no timer:
 * its owner passes the remaining share to setMask. MeatBtnObj counts its own frames instead, one
 * for each call of enterHandler, and goes back to the ready state through init.
 */
#include "game/ui/battle/BattleButtons.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/CroppedImage.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr int MEAT_COOL_FRAMES = 600;
constexpr int MEAT_SHOWN_MAX = 99;
constexpr double MEAT_PLATE_HEIGHT = 20;

int meatHeld() {
    return DataMgr::getInstance().getMyItemNum(rules::ITEM_MEAT);
}

}  // namespace

CoolTimeButton::CoolTimeButton(std::string_view stem, std::string_view cover, Point coverAt) {
    const TextureAtlas& atlas = Assets::getBattle();
    _button = add<Button>(atlas.get(stem, 1), atlas.get(stem, 0));
    _button->setName(stem);
    _spent = add<Image>(atlas.get(stem, 0));
    _cover = place<CroppedImage>(coverAt, atlas.get(cover, 0));
    setMask(0);
}

// The faces change only at exactly 0 and 1, so a cool time has to start with 1 and finish with 0.
// Starting at 0.5 would crop a cover that is still hidden and leave the button usable.
void CoolTimeButton::setMask(double left) {
    _cover->setWindow({0, 0, _cover->width(), _cover->height() * left});
    if (left != 0 && left != 1) return;
    const bool locked = left == 1;
    _button->setVisible(!locked);
    _spent->setVisible(locked);
    _cover->setVisible(locked);
}

RaukBtnObj::RaukBtnObj(RaukAction action)
    : CoolTimeButton(fmt::format("raukBtn{}", rules::indexOf(action)), "raukBtnMask", {8, 8}) {}

SkillBtnObj::SkillBtnObj(rules::Skill skill)
    : CoolTimeButton(fmt::format("skillBtn{}", rules::indexOf(skill)), "skillBtnMask", {6, 5}), _skill(skill) {
    addImage(*this, Assets::getBattle(), "lvMarkS", {18, 41})->setTouchable(false);
    _level = place<NumObj>({37, 41}, 2, NumObj::BBSS);
    _level->setTouchable(false);
}

void SkillBtnObj::init() {
    _level->setNum(DataMgr::getInstance().getSkillLv(_skill) + 1);
    setMask(0);
}

MeatBtnObj::MeatBtnObj()
    : Button(Assets::getBattle().get("meatBtn", 0), Assets::getBattle().get("meatBtn", 1)),
      _cover(add<CroppedImage>(Assets::getBattle().get("meatBtn", 2))),
      _count(place<NumObj>({35, 44}, 2, NumObj::BBM)) {
    setName("meatBtn");
    _count->setName("meatNum");
    _count->setTouchable(false);
    init();
}

void MeatBtnObj::init() {
    _framesLeft = 0;
    showCount();
    setTouchable(meatHeld() > 0);
    drainCover(1);
}

// Does not check the stock: with none held it would store -1. It counts on init, which leaves the
// button touchable only while there is meat.
void MeatBtnObj::useAct() {
    setTouchable(false);
    _framesLeft = MEAT_COOL_FRAMES;
    DataMgr::getInstance().setMyItemNum(rules::ITEM_MEAT, meatHeld() - 1);
    showCount();
}

void MeatBtnObj::enterHandler() {
    if (_framesLeft == 0) return;
    // Drawn before counting down: 600 frames left give a share of 0, 300 give 0.5. When the last
    // frame is used up, init sets the share to 1 and unlocks the button if meat remains.
    drainCover(1 - static_cast<double>(_framesLeft) / MEAT_COOL_FRAMES);
    if (--_framesLeft == 0) init();
}

void MeatBtnObj::showCount() {
    _count->setNum(std::min(meatHeld(), MEAT_SHOWN_MAX));
}

void MeatBtnObj::drainCover(double share) {
    // Only the top edge of the window moves. A cover 60 high starts at 0, 20 and 40 for shares of
    // 0, 0.5 and 1.
    _cover->setWindow({0, (_cover->height() - MEAT_PLATE_HEIGHT) * share, _cover->width(), _cover->height()});
}

}  // namespace game
