/*
 * Draws the small parts of the top bar from values that their owner passes in or, for the
 * boosters, from the player's data. The stage bar and the title each keep a scope for their tweens
 * and clear it before starting anew, so an old movement cannot fight a new one. The buff icon has
 * no clock and shows the seconds it was last given.
 */
#include "game/ui/battle/TopBarParts.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/CroppedImage.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Seconds PROGRESS_TIME = 0.5s;

constexpr double TITLE_Y = 45;
constexpr double TITLE_NUMBER_Y = 64;
constexpr double TITLE_NUMBER_SHIFT = 10;
constexpr double TITLE_TRAVEL = 40;
constexpr Seconds TITLE_FADE_TIME = 0.3s;
constexpr Seconds TITLE_STAY_TIME = 1.5s;

// Looked up by the index of the boost, so the order must follow that of rules::ShopBuff.
constexpr std::array<std::string_view, rules::SHOP_BUFF_SLOT_NUM> BOOSTER_PICTURES{"speedBuffIcon", "boxBuffIcon"};

}  // namespace

StageBar::StageBar() {
    const TextureAtlas& atlas = Assets::getBattle();
    addImage(*this, atlas, "stageBg", {-5, -5});
    _bar = add<CroppedImage>(atlas.get("stageBar", 0));
    _arrow = addImage(*this, atlas, "stageArrow", {0, 1});
    _arrow->alignPivot(0.5, 1);
    addImage(*this, atlas, "stageTxt", {50, -3});
    _number = place<NumObj>({90, -2}, 3, NumObj::BYSS, false, NumObj::LEFT);
    _number->setName("stageNum");
    setName("stageBar");
    setTouchable(false);
    showProgress(0);
}

void StageBar::init(int stageNumber) {
    _number->setNum(stageNumber);
    setBar(0);
}

void StageBar::setBar(double fraction, bool animate) {
    _scope.clear();
    if (!animate) return showProgress(fraction);
    // Starts from the fraction last drawn. If a slide from 0.2 to 0.6 is interrupted at 0.4 by a
    // call with 0.8, the bar goes on from 0.4 without a jump.
    _scope.tween(*this, PROGRESS_TIME, Ease::CircOut).value("progress", _progress, fraction, [this](double progress) {
        showProgress(progress);
    });
}

// Does not clamp: callers keep the fraction between 0 and 1. On a bar 200 wide, 0.25 shows 50 and
// puts the arrow's tip at 50.
void StageBar::showProgress(double fraction) {
    _progress = fraction;
    const double end = fraction * _bar->width();
    _bar->setWindow({0, 0, end, _bar->height()});
    _arrow->setX(end);
}

StageTitle::StageTitle() {
    addWordImage(*this, Assets::getBattle(), "stageTxtBg", {0, TITLE_Y})->alignPivot(0.5, 0);
    _number = place<NumObj>({0, TITLE_NUMBER_Y}, 4, NumObj::BSB, false, NumObj::CENTER);
    // A number 60 wide gets its pivot at 40, which places it 10 further left than plain centring
    // would.
    _number->setPivot(_number->width() / 2 + TITLE_NUMBER_SHIFT, 0);
    setName("stageTitle");
    setTouchable(false);
    setVisible(false);
}

void StageTitle::show(int stageNumber) {
    _scope.clear();
    _number->setNum(stageNumber);
    setVisible(true);
    setAlpha(0);
    setX(Main::STAGE_CENTER_X + TITLE_TRAVEL);
    // Both tweens are created together, so the delay counts from the start: the title arrives by
    // 0.3 s, rests until 1.5 s and has faded at 1.8 s.
    _scope.tween(*this, TITLE_FADE_TIME, Ease::CircOut).alpha(1).x(Main::STAGE_CENTER_X);
    _scope.tween(*this, TITLE_FADE_TIME, Ease::CircIn)
        .delay(TITLE_STAY_TIME)
        .alpha(0)
        .x(Main::STAGE_CENTER_X - TITLE_TRAVEL);
}

BuffIcon::BuffIcon()
    : _picture(addClip(*this, Assets::getBattle(), "buffIcon")),
      _minutes(place<NumObj>({1, 33}, 2, NumObj::BBSS)),
      _seconds(place<NumObj>({19, 33}, 2, NumObj::BBSS)) {
    addImage(*this, Assets::getBattle(), "buffColon", {21, 37});
    _minutes->setName("buffMinutes");
    _seconds->setName("buffSeconds");
    setTouchable(false);
    hide();
}

void BuffIcon::update(Buff kind, int seconds) {
    setVisible(true);
    // The enum's value is the frame number, so the order of Buff must match the frames of the
    // clip.
    _picture->setFrame(static_cast<int>(kind));
    _minutes->setNum(seconds / 60);
    _seconds->setNum(seconds % 60);
}

BoosterIcon::BoosterIcon(rules::ShopBuff boost) : _boost(boost) {
    const TextureAtlas& atlas = Assets::getBattle();
    addImage(*this, atlas, BOOSTER_PICTURES[rules::indexOf(boost)]);
    _level = addClip(*this, atlas, "numObjBBSS", {25, 8});
    _multiplier = addClip(*this, atlas, "mulTxt", {20, 35});
    _level->setTouchable(false);
    _multiplier->setTouchable(false);
    setVisible(false);
}

void BoosterIcon::init() {
    setVisible(level() > 0);
    // At level 2 the digit uses frame 3 and the multiplier frame 2, the highest that step can
    // reach.
    _level->setFrame(level() + 1);
    _multiplier->setFrame(level());
}

double BoosterIcon::step() {
    // The clip's frame is the only record of the multiplier in use. At level 2, init leaves it at
    // 2 and the steps then give 0, 1, 2 and 0 again.
    const int next = (_multiplier->currentFrame() + 1) % (level() + 1);
    _multiplier->setFrame(next);
    return DataMgr::getShopBuffUpgMul(_boost, next);
}

int BoosterIcon::level() const {
    return DataMgr::getInstance().getShopBuffLv(_boost);
}

}  // namespace game
