/*
 * Builds the lobby for each visit, switches between its screens and applies results to the
 * player's data and the pictures. A visit moves through the phases Building, Entrance, Open and
 * Departure: build ends in enter, the unit's arrival opens the menus, and actStart sends it off
 * and then asks for the battle. view() is null during Building, so most operations wait for a
 * complete lobby. Operations that change the player's data do so before they look for a view, and
 * therefore work between visits too.
 */
#include "game/screens/InGame.h"

#include <utility>

#include "engine/display/Stage.h"
#include "game/Game.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/lobby/DrawBgLight.h"
#include "game/screens/lobby/DrawReveal.h"
#include "game/screens/lobby/Hangar.h"
#include "game/screens/lobby/LightMask.h"
#include "game/screens/lobby/LobbyMenus.h"
#include "game/screens/lobby/LobbyStates.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/screens/lobby/UpgradeResult.h"
#include "game/ui/PopMsg.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/lobby/TopStatusSp.h"
#include "game/ui/panels/PopBox.h"
#include "game/ui/panels/PopQuest.h"
#include "game/ui/shop/GameDevInter.h"
#include "game/ui/shop/GameShopInter.h"
#include "game/ui/story/PopTalk.h"

namespace game {
namespace {

constexpr Seconds BUILD_PAUSE = 0.1s;
constexpr Seconds TUTORIAL_DELAY = 1s;
constexpr Seconds DEPARTURE_TIME = 1.7s;

// Free and Special lead to the same shop as Shop, but name a tab; without one, the shop decides
// which to show.
void onMenuChoice(InGame& lobby, Game& game, LobbyMenus::Choice choice) {
    using enum LobbyMenus::Choice;
    using enum LobbyInterface;
    switch (choice) {
        case Research: return lobby.setInterface(INTER_DEV);
        case Equipment: return lobby.setInterface(INTER_EQP);
        case Shop: return lobby.setInterface(INTER_SHOP);
        case Free: return lobby.setInterface(INTER_SHOP, ShopTab::SELECT_FREE);
        case Special: return lobby.setInterface(INTER_SHOP, ShopTab::SELECT_DRAW_E);
        case Quest: return game.showCustomPopup<PopQuest>();
        case Start: return lobby.actStart();
        case Ads: AdMgr::getInstance().showTriggerAds();
    }
}

}  // namespace

// Holds everything that lasts for one visit, so that resetting one pointer ends it. The order of
// the members matters: view comes first because the two reveals are constructed from it, and scope
// comes last so that it is destroyed before the things its handlers use.
struct InGame::Visit {
    // The phase only moves forward. showInterface acts in Entrance and actStart in Open, which
    // makes repeated calls harmless.
    enum class Phase { Building, Entrance, Open, Departure };

    Visit(InGame& lobby, Game& game) : view{lobby, game} {}

    LobbyView view;
    DrawReveal drawReveal{view};
    UpgradeResult upgradeResult{view};
    Phase phase = Phase::Building;
    Scope scope;
};

InGame::InGame(Game& game) : _game(game) {
    setVisible(false);
}

InGame::~InGame() = default;

LobbyView* InGame::view() const {
    return _visit && _visit->phase != Visit::Phase::Building ? &_visit->view : nullptr;
}

// Coming and going

void InGame::initialize(bool staged) {
    if (_visit) return;
    _visit = std::make_unique<Visit>(*this, _game);
    _game.setLoadingPer(10);
    build(0, staged);
}

// Runs one step, reports its percentage, then goes on to the next. Unstaged, it calls itself at
// once, and the lobby is entered before initialize returns. Staged, it waits 0.1 seconds between
// steps, so nine steps take at least 0.8 seconds.
void InGame::build(std::size_t step, bool staged) {
    const auto steps = LobbyView::buildSteps();
    steps[step].build(_visit->view);
    _game.setLoadingPer(steps[step].percent);
    if (step + 1 == steps.size()) return enter();
    if (!staged) return build(step + 1, false);
    _visit->scope.after(BUILD_PAUSE, [this, step] { build(step + 1, true); });
}

void InGame::enter() {
    DataMgr& data = DataMgr::getInstance();
    AdMgr& ads = AdMgr::getInstance();
    LobbyView& view = _visit->view;
    // Leaving Building makes view() valid, which updateStageInfo at the end of this method depends
    // on.
    _visit->phase = Visit::Phase::Entrance;
    _nowInter = INTER_MAIN;
    _tutoFlag = data.tuto;

    _game.hideInterload();
    _game.hideTopInter(false);
    // The stage gets a weak pointer, so it does not keep the lobby alive. The lobby itself must be
    // owned by a shared_ptr for this to work.
    engine::Stage::getInstance().followOneFinger(weak_from_this());
    data.setInGame(_visit->scope, *this);
    data.updateRaukStatus();
    data.updateWeaponStatus();

    view.hangar->admit(AniMgr::getInstance().getRauk());
    // Connected after admit, as the handler belongs to the unit that has just been let in. Its
    // arrival is the usual way to open the menus.
    view.hangar->unit().onStageIn.connect(_visit->scope, [this] { showInterface(); });
    view.menus->onChoice.connect(_visit->scope, [this](auto choice) { onMenuChoice(*this, _game, choice); });
    view.menus->showAdsButton(ads.havePreload() && !ads.getAdFreeFlag());
    _game.getCustomPopup<PopBox>().initBoxAll();

    SoundMgr::getInstance().playMusic(BGM_BASE);
    playSound(SOUND_BASE_IN);
    if (!_tutoFlag && !ads.getAdFreeFlag()) ads.visibleAd(true);
    setVisible(true);

    const bool uploading = _arrival.begin(_tutoFlag);
    // During an upload the stage label is left alone here; updateBattleData sets it once the
    // checkpoint has been applied.
    if (!uploading) updateStageInfo();
}

void InGame::showInterface() {
    // Both the unit's arrival and setInterface call this, and whichever comes first opens the
    // menus.
    if (!_visit || _visit->phase != Visit::Phase::Entrance) return;
    _visit->phase = Visit::Phase::Open;
    _visit->view.hangar->camera().zoomOut();
    showMainMenu(_visit->view);
    _game.showTopInter(true);
    if (_tutoFlag)
        _visit->scope.after(TUTORIAL_DELAY, [this] { _game.showCustomPopup<PopTalk>(PopTalk::TALK_TUTO_BASE, 0); });
}

void InGame::actStart() {
    // A second press finds the phase at Departure and is ignored, so the battle is requested once.
    if (!_visit || _visit->phase != Visit::Phase::Open) return;
    _visit->phase = Visit::Phase::Departure;
    _visit->view.menus->slideOut();
    _visit->view.title->setVisible(false);
    _game.hideTopInter(false);
    _visit->view.hangar->sendOff();
    playSound(SOUND_START);
    // The delay leaves the unit 1.7 seconds to go before the screen changes.
    _visit->scope.after(DEPARTURE_TIME, [this] { dispatch(NavigationEvent(NavigationEvent::gameToBattle)); });
}

void InGame::disposeTemporarily() {
    setVisible(false);
    SoundMgr::getInstance().stopAll();
    // The result is settled while its view still exists, so this must come before the reset.
    if (_visit) _visit->upgradeResult.settle();
    _visit.reset();
    removeChildren();
}

// Interfaces

void InGame::setInterface(LobbyInterface next, std::optional<ShopTab> tab) {
    if (!view() || next == _nowInter) return;
    // If the player chooses a screen while the unit is still arriving, the menus are opened first,
    // so that the change starts from an open lobby.
    showInterface();
    _visit->upgradeResult.settle();
    // _nowInter already holds the new screen when changeInterface runs; the old one is passed as
    // an argument.
    changeInterface(*view(), std::exchange(_nowInter, next), next, tab);
}

void InGame::gotoMainMenu() {
    if (view()) view()->hangar->camera().stopShake();
    _game.gotoMainMenu();
    setInterface(INTER_MAIN);
}

void InGame::changeShopToGold() {
    if (view() && _nowInter == INTER_SHOP) view()->shop->activeMenu(ShopTab::SELECT_GOLD);
}

void InGame::gotoGoldShop() {
    // setInterface ignores a change to the current screen, so inside the shop the tab has to be
    // switched directly.
    if (_nowInter == INTER_SHOP) return changeShopToGold();
    _game.gotoMainMenu();
    setInterface(INTER_SHOP, ShopTab::SELECT_GOLD);
}

void InGame::moveBg(CameraPos position) {
    if (view()) view()->hangar->camera().moveTo(position);
}

void InGame::shake(ShakeKind kind) {
    if (view()) view()->hangar->camera().shake(kind);
}

// Reveals

void InGame::buyAfterEqp(rules::Draw draw, const std::vector<int>& ids) {
    EqpList items;
    // Ids that the inventory does not know are skipped: of two ids with one unknown, one item is
    // revealed. The error message appears only if none is left.
    for (int id : ids)
        if (EqpPtr item = EqpMgr::getInstance().getByIdx(draw.inventory, id)) items.push_back(std::move(item));
    if (items.empty()) return showMessage(Msg::NetworkErrIntro);
    if (!view()) return;
    // The draw screen is opened before the reveal starts to play on it.
    setInterface(INTER_DRAW);
    _visit->drawReveal.play(draw.currency, std::move(items));
}

void InGame::afterUpgEqp(rules::Inventory inventory, UpgradeSuccess success, int idx, int exp,
                         const std::vector<int>& materials) {
    EqpMgr& owned = EqpMgr::getInstance();
    // The item is looked up before anything is removed, so a missing item costs no materials.
    const EqpPtr item = owned.getByIdx(inventory, idx);
    if (!item) return showMessage(Msg::NetworkErrIntro);
    for (int material : materials) owned.removeSellEqp(inventory, material);
    // Without a lobby there is nothing to play, and the experience is granted at once.
    if (!view()) return UpgradeResult::grant(*item, exp);
    view()->equipment->afterUpgEqp();
    // Changing the screen settles an earlier result, so it has to happen before the new one starts
    // to play.
    setInterface(INTER_UPG);
    _visit->upgradeResult.play(item, success, exp);
}

void InGame::hideLightMask() {
    if (!view()) return;
    view()->lightMask->hide();
    view()->hangar->gradeGlow().hide();
}

// Passed on

GameEqpInter& InGame::getEqpInter() const {
    return *_visit->view.equipment;
}

void InGame::removeRaukEqp() {
    if (view()) view()->equipment->removeRaukEqp();
}

void InGame::sellRaukEqp() {
    if (view()) view()->equipment->sellRaukEqp();
}

void InGame::updateShopSlot() {
    if (view()) view()->shop->update();
}

void InGame::afterUpgSkill(int skill, int level) {
    // The number arrives as a plain int. One that matches no skill gives an empty value and is
    // dropped; the two methods below do the same.
    const auto known = rules::enumAt<rules::Skill>(skill, rules::SKILL_SLOT_NUM);
    if (known && view()) view()->research->afterUpgSkill(*known, level);
}

void InGame::afterUpgRauk(int upgrade, int level) {
    const auto known = rules::enumAt<rules::Upgrade>(upgrade, rules::RAUK_UP_SLOT_NUM);
    if (known && view()) view()->research->afterUpgRauk(*known, level);
}

void InGame::afterUpgShopBuff(int buff, int level) {
    const auto known = rules::enumAt<rules::ShopBuff>(buff, rules::SHOP_BUFF_SLOT_NUM);
    if (known && view()) view()->shop->afterUpgShopBuff(*known, level);
}

void InGame::afterExSlot(rules::Storage storage) {
    // The chest box belongs to the game and not to the lobby, so it is updated without a view.
    if (storage == rules::Storage::Chests)
        _game.getCustomPopup<PopBox>().afterExSlot();
    else if (view())
        view()->equipment->afterExSlot(storage == rules::Storage::Armour ? rules::SLOT_EQP : rules::SLOT_WEA);
}

void InGame::afterOpenBox(const std::vector<BoxReward>& rewards) {
    _game.getCustomPopup<PopBox>().afterOpenBox(rewards);
}

// Following the player's state

void InGame::updateBattleData() {
    const auto checkpoint = SaveMgr::getInstance().loadBattleLocal();
    if (!checkpoint) return;
    // The values are applied even when no lobby is built. The refreshes below read them, so they
    // must follow.
    DataMgr::getInstance().applySaveObj(*checkpoint);
    if (!view()) return;
    updateStageInfo();
    updateShopSlot();
    _game.getCustomPopup<PopBox>().initBoxAll();
    // Only the open main menu shows the title and the top bar in this form; on another screen
    // these calls would bring them up out of place.
    if (_visit->phase == Visit::Phase::Open && _nowInter == INTER_MAIN) {
        view()->title->showUnit();
        _game.showTopInter(false);
    }
}

void InGame::updateStageInfo() {
    if (view()) view()->menus->setStage(DataMgr::getInstance().myNowStage0);
}

void InGame::updateQuestNewMark() {
    if (view()) view()->menus->showQuestMark(QuestMgr::getInstance().chkClear());
}

void InGame::updateLeftBtnNewMark() {
    if (!view()) return;
    const EqpMgr& owned = EqpMgr::getInstance();
    const auto held = [](rules::Coupon coupon) { return DataMgr::getInstance().getCoupons(coupon) > 0; };
    // The first mark stands for new items in either equipment slot, the second for holding at
    // least one coupon of any kind.
    view()->menus->showNewMarks(owned.getNewFlagEqp(rules::SLOT_EQP) || owned.getNewFlagEqp(rules::SLOT_WEA),
                                std::ranges::any_of(rules::COUPONS, held));
}

}  // namespace game
