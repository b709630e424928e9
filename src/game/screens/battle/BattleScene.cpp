/*
 * Builds the battle's display tree in steps and moves the camera over it. The world hangs under
 * objSp, inside the shaking sprite, while the item ship, the combo counter, the panels and the
 * stage mask are children of the scene itself and stay put when the world scrolls. Children added
 * later are drawn on top, so the order of the calls sets the depth. drawWorld has to come first,
 * and drawEffects needs the unit from drawUnit.
 */
#include "game/screens/battle/BattleScene.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/objects/Widgets.h"
#include "game/objects/ani/BatRaukAni.h"
#include "game/objects/battle/BgObj.h"
#include "game/objects/battle/ComboObj.h"
#include "game/objects/battle/DamageSpObj.h"
#include "game/objects/battle/ItemTxtObj.h"
#include "game/objects/battle/RaukEffSp.h"
#include "game/objects/battle/RaukShotLowSp.h"
#include "game/objects/battle/ShakeAllSp.h"
#include "game/objects/battle/WeaEffSp.h"
#include "game/screens/battle/BattleState.h"
#include "game/ui/battle/BatBotInter.h"
#include "game/ui/battle/BatGameoverInter.h"
#include "game/ui/battle/BatPauseInter.h"
#include "game/ui/battle/BatTopInter.h"
#include "game/ui/battle/WarningObj.h"

namespace game {
namespace {

/// The dim layer overhangs the screen by this much, so that a shake never uncovers an edge.
constexpr double DIM_MARGIN = 60;
/// The share of its way to the unit that the camera covers in a frame.
constexpr double CAMERA_EASING = 0.05;

std::shared_ptr<Sprite> addLayer(Sprite& parent) {
    auto layer = parent.add<Sprite>();
    layer->setTouchable(false);
    return layer;
}

}  // namespace

void BattleScene::drawWorld() {
    shakeobjSp = add<ShakeAllSp>();
    objSp = shakeobjSp->add<Sprite>();
    bgObj = objSp->place<BgObj>({0, -60});
    bgObj->init();
}

void BattleScene::drawUnit(BattleHost& host) {
    // Starts transparent, 60 points left of the stage and 120 wider than it, which leaves 60 spare
    // on either side.
    bgMk = objSp->place<Quad>({-DIM_MARGIN, -10}, Main::STAGE_WIDTH + 2 * DIM_MARGIN, 500, palette::BLACK, 0);
    bgMk->setTouchable(false);
    raukShotLowSp = objSp->place<RaukShotLowSp>({0, RAUK_OY - 1});
    charSp = addLayer(*objSp);
    rauk = AniMgr::getInstance().getBatRauk();
    rauk->setGame(host);
    // Far outside the left edge, so nothing is seen of the unit until it is placed.
    rauk->setPosition(-1000, RAUK_OY);
    charSp->addChild(rauk);
}

void BattleScene::drawEffects(BattleHost& host) {
    const auto effects = addLayer(*objSp);
    weaEffSp = effects->place<WeaEffSp>({0, RAUK_OY + 2}, rauk->getWeapon(), host);
    raukEffSp = effects->place<RaukEffSp>({rauk->x(), RAUK_OY + 2}, *rauk, host);
    rauk->setRaukEffSp(*raukEffSp);
    lifeSp = addLayer(*objSp);
    alertSp = objSp->add<Sprite>();
    talkSp = addLayer(*objSp);
}

void BattleScene::drawFloaters() {
    damageSpObj = objSp->add<DamageSpObj>();
    itemShip = addClip(*this, Assets::getBattle(), "airplane", {0, 140}, 10);
    itemShip->alignPivot();
    itemShip->setVisible(false);
}

void BattleScene::drawTop(InBattle& screen, Game& game) {
    comboObj = place<ComboObj>(rightAligned({650, 140}));
    spCharImg = addClip(*this, Assets::getBattle(), "spCharImg", {PORTRAIT_HIDDEN_X, 68});
    spCharImg->setTouchable(false);
    // The tutorial is played before a pilot has been chosen.
    spCharImg->setFrame(std::max(DataMgr::getInstance().getUserChar(), 0));
    itemTxtObj = add<ItemTxtObj>();
    topInter = add<BatTopInter>(screen, game);
    coinSp = addLayer(*this);
}

void BattleScene::drawPanels(InBattle& screen) {
    warningObj = place<WarningObj>({Main::STAGE_CENTER_X, 240});
    warningObj->setTouchable(false);
    botInter = add<BatBotInter>(screen);
    pauseInter = add<BatPauseInter>(screen);
    gameoverInter = add<BatGameoverInter>(screen);
    stageMask = add<Quad>(Main::STAGE_WIDTH, Main::STAGE_HEIGHT, palette::BLACK, 0);
    stageMask->setTouchable(false);
}

void BattleScene::resetCamera() {
    objSp->setX(0);
    bgMk->setX(-DIM_MARGIN);
    bgObj->init();
}

void BattleScene::moveBg(double speedMul) {
    // The gap is measured on the screen, where the present scroll is already included: a unit seen
    // at x 320 gives (220 - 320) * 0.05 = -5 at speed 1, and the world slides 5 points left. The
    // step shrinks with the gap, so the camera slows down as it closes in.
    scroll((RAUK_OX - objSp->localToGlobal(rauk->position()).x) * CAMERA_EASING * speedMul);
}

void BattleScene::scroll(double distance) {
    objSp->setX(objSp->x() + distance);
    bgObj->moveBattleBg(distance);
    // Cancels the world's own offset so that the dim layer stays put on the screen: with objSp at
    // -100 it sits at 40 in the world, which is -60 on the stage.
    bgMk->setX(-objSp->x() - DIM_MARGIN);
}

}  // namespace game
