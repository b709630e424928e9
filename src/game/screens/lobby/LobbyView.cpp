/*
 * The lobby is assembled from a list of build steps, and its hangar is then dressed and cleared
 * for reveals. Steps add their parts on top of earlier ones, so their order is also the drawing
 * order. `beginReveal` and `endReveal` bracket a reveal, and the item is presented between them.
 */
#include "game/screens/lobby/LobbyView.h"

#include "engine/display/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/objects/InterBg.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/InGame.h"
#include "game/screens/lobby/DrawBgLight.h"
#include "game/screens/lobby/Hangar.h"
#include "game/screens/lobby/LightMask.h"
#include "game/screens/lobby/LobbyMenus.h"
#include "game/screens/lobby/UpgradeNews.h"
#include "game/ui/equipment/ArrowCircle.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "game/ui/equipment/StatusSp.h"
#include "game/ui/lobby/TopStatusSp.h"
#include "game/ui/shop/GameDevInter.h"
#include "game/ui/shop/GameShopInter.h"

namespace game {
namespace {

constexpr double TITLE_Y = 58;
constexpr double STATS_SHIFT = 35, STATS_Y = 325;
constexpr Seconds FADE_TIME = 0.5s;

void addPanels(LobbyView& view) {
    view.title = view.lobby.place<TopStatusSp>({Main::STAGE_CENTER_X - TopStatusSp::WIDTH / 2, TITLE_Y});
    view.stats = view.lobby.add<StatusSp>();
    // The panel's own width is needed to centre it, so it is placed after it is made, 35 to the
    // right of the middle.
    view.stats->setPosition(Main::STAGE_CENTER_X - view.stats->width() / 2 + STATS_SHIFT, STATS_Y);
    view.stats->setVisible(false);
    view.upgradeNews = view.lobby.add<UpgradeNews>();
}

void addLeftMenu(LobbyView& view) {
    view.menus = view.lobby.add<LobbyMenus>();
    view.menus->addLeft();
}

void addShopAndMask(LobbyView& view) {
    view.shop = view.lobby.add<GameShopInter>(view.game);
    // Added last, the mask lies over the shop and all the other parts built here.
    view.lightMask = view.lobby.add<LightMask>();
}

// The order also carries dependencies: the chest and effects need the hangar from the first step,
// and the right menu needs the menus made at 40. The percentages are running totals, not the
// weight of a step.
constexpr std::array<LobbyView::BuildStep, 9> BUILD_STEPS{{
    {15, [](LobbyView& view) { view.hangar = view.lobby.add<Hangar>(); }},
    {20, [](LobbyView& view) { view.hangar->addChest(); }},
    {30, [](LobbyView& view) { view.hangar->addEffects(); }},
    {35, addPanels},
    {40, addLeftMenu},
    {50, [](LobbyView& view) { view.menus->addRight(); }},
    {70, [](LobbyView& view) { view.equipment = view.lobby.add<GameEqpInter>(view.lobby, view.game); }},
    {90, [](LobbyView& view) { view.research = view.lobby.add<GameDevInter>(); }},
    {100, addShopAndMask},
}};

}  // namespace

std::span<const LobbyView::BuildStep> LobbyView::buildSteps() {
    return BUILD_STEPS;
}

void LobbyView::showUnitTitle() {
    title->showUnit();
    title->setY(TITLE_Y);
    title->setAlpha(0);
    // The fade belongs to `shown`, so a change of interface stops it wherever it is.
    shown.tween(*title, FADE_TIME).alpha(1);
}

void LobbyView::beginReveal() {
    // The black must be set before the fade starts, because `cover` clears the mask's scope.
    // Everything below happens in the same call, while the mask is still opaque.
    lightMask->cover(palette::BLACK);
    lightMask->fadeOut(FADE_TIME, Ease::CircOut);
    game.getInterBg()->destroy();
    game.hideTopInter(false);
    hangar->camera().moveTo(CameraPos::POS_DRAW);
    hangar->unit().setVisible(false);
    hangar->dimLights(true);
    title->setY(TITLE_Y);
    // The change of interface may have cut the title's fade short, so full alpha is restored here.
    title->setAlpha(1);
}

void LobbyView::presentItem(const EqpPtr& item) {
    describeItem(item);
    hangar->itemDisplay().init(item, ArrowCircle::MODE_UPG);
}

// Kept apart from `presentItem` so that the texts can follow an item's growth without starting its
// display again.
void LobbyView::describeItem(const EqpPtr& item) {
    title->showItem(*item);
    stats->init(StatusSp::STATUS_DRAW, item);
}

void LobbyView::endReveal() {
    game.showTopInter(true);
    // Hiding the mask also drops a tap it was still waiting for.
    lightMask->hide();
    upgradeNews->hide();
    hangar->dimLights(false);
    hangar->chest().setVisible(false);
    hangar->gradeGlow().hide();
    hangar->itemDisplay().destroy();
    hangar->charge().stop();
    title->setVisible(false);
    stats->setVisible(false);
}

}  // namespace game
