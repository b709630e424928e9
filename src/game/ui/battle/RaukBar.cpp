#include "game/ui/battle/RaukBar.h"

#include "game/Assets.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/CroppedImage.h"
#include "game/objects/NumObj.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/BatRaukAni.h"

namespace game {
namespace {

constexpr double STA_TRAVEL = 270;
constexpr double EXP_TRAVEL = 279;
/// How far the round portrait reaches to the left of its place and above it.
constexpr Point PORTRAIT_OVERHANG{5, 17};

/// Slides a strip out of the left end of its trough by what is missing.
void fill(CroppedImage& strip, double travel, double share) {
    const double missing = travel * (1 - std::clamp(share, 0.0, 1.0));
    strip.setX(-missing);
    strip.setWindow({missing, 0, travel - missing, strip.height()});
}

}  // namespace

RaukBar::RaukBar(const BatRaukAni& rauk) : _rauk(rauk) {
    const TextureAtlas& atlas = Assets::getBattle();
    addImage(*this, atlas, "raukBarBg", {-12, -11});
    _staStrip = add<CroppedImage>(atlas.get("raukLifeBar", 0));
    _expStrip = place<CroppedImage>({0, 19}, atlas.get("raukExpBar", 0));
    _sta = place<NumObj>({82, 1}, 6, NumObj::BBSS, false, NumObj::RIGNT);
    addImage(*this, atlas, "staSlash", {138, 1});
    _maxSta = place<NumObj>({148, 1}, 6, NumObj::BBSS, false, NumObj::LEFT);
    addImage(*this, atlas, "raukIcon", {-6, -33})->setPivot(PORTRAIT_OVERHANG.x, PORTRAIT_OVERHANG.y);
    _level = place<NumObj>({38, -34}, 2, NumObj::BYB, false, NumObj::LEFT);

    _staStrip->setName("raukLifeBar");
    _sta->setName("raukSta");
    _maxSta->setName("raukMaxSta");
    _level->setName("raukLv");
    setTouchable(false);
}

void RaukBar::init() {
    _level->setNum(DataMgr::getInstance().getRaukLv());
    _maxSta->setNum(_rauk.msta());
    setStaBar();
    setExpBar();
}

void RaukBar::setStaBar() {
    _sta->setNum(_rauk.sta());
    // A unit that has not read its stats yet has no maximum.
    fill(*_staStrip, STA_TRAVEL, _rauk.msta() > 0 ? static_cast<double>(_rauk.sta()) / _rauk.msta() : 0);
}

void RaukBar::setExpBar() {
    fill(*_expStrip, EXP_TRAVEL, DataMgr::getInstance().getExpPer());
}

}  // namespace game
