/*
 * Builds the tree of screens and popups and passes calls on to them. The constructor fills
 * `_parts` in drawing order, and gives the quest, offerwall and connection managers their link to
 * the game at the end, when every part exists. Screen changes run through `_changer`: a
 * `NavigationEvent` becomes a request to it, and it also tells which screen is current. Calls such
 * as `showMk` find a part by its type and forward to it, so the state stays in the part.
 */
#include "game/Game.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/QuestReporter.h"
#include "game/ScreenChanger.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/InterBg.h"
#include "game/screens/InBattle.h"
#include "game/screens/InGame.h"
#include "game/screens/InMovie.h"
#include "game/screens/InSelect.h"
#include "game/screens/Intro.h"
#include "game/ui/BusySpinner.h"
#include "game/ui/InterLoading.h"
#include "game/ui/PopMsg.h"
#include "game/ui/TopMsgBar.h"
#include "game/ui/TopWarnBar.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/panels/PopAttend.h"
#include "game/ui/panels/PopBox.h"
#include "game/ui/panels/PopHelp.h"
#include "game/ui/panels/PopInfo.h"
#include "game/ui/panels/PopQuest.h"
#include "game/ui/panels/PopSetup.h"
#include "game/ui/promo/PopList.h"
#include "game/ui/shop/PopBuy.h"
#include "game/ui/story/PopStory.h"
#include "game/ui/story/PopTalk.h"

namespace game {
namespace {

constexpr double VEIL_ALPHA = 0.1;

}  // namespace

// The slot is found by type, so a type can stand in `_parts` only once. The slot is still null
// while the constructor of `T` runs, so nothing may ask for a part before its own `build` has
// returned.
template <class T, class... Args>
T& Game::build(Args&&... args) {
    return *(std::get<std::shared_ptr<T>>(_parts) = add<T>(std::forward<Args>(args)...));
}

// The order of building is the order of drawing.
Game::Game(Main& main) : _main(main), _changer(std::make_unique<ScreenChanger>(*this)) {
    // The callback uses `_changer`, which the initializer list has already set. `_scope` is
    // declared after it and is therefore destroyed first.
    listen<NavigationEvent>(_scope, [this](const NavigationEvent& event) { _changer->request(event.id); });

    build<InBattle>(*this);
    build<InGame>(*this);
    build<InSelect>(*this);
    build<Intro>(*this);
    build<InMovie>();
    build<PopSetup>(*this);
    build<PopInfo>(*this);
    build<PopHelp>(*this);
    // `TopInter` is handed the lobby while it is being built, so `InGame` has to come earlier.
    build<TopInter>(*this, getScreen<InGame>());
    build<PopStory>(*this);
    build<PopQuest>(*this);
    build<PopBox>(*this);
    build<PopList>();
    build<PopBuy>();
    build<PopTalk>(*this);
    build<PopAttend>();
    PopMsg::getInstance().setGame(*this);
    // Added at this point, the veil is drawn over the screens and popups above, but under the
    // loading screen, the spinner and the top bars.
    const auto veil = add<Quad>(Main::STAGE_WIDTH, Main::STAGE_HEIGHT, palette::BLACK, VEIL_ALPHA);
    build<InterBg>();
    build<InterLoading>();
    build<BusySpinner>().setVeil(veil);
    build<TopMsgBar>();
    build<TopWarnBar>();
    if (hasBannerStrip()) {
        // The mask's top edge lies `adMaskY` above the bottom of the stage. It stays hidden until
        // `visibleAdMask` shows it.
        _adMask = place<Image>({0, Main::STAGE_HEIGHT - Main::adMaskY}, Assets::getBitmap("Bgmask"));
        _adMask->setVisible(false);
    }

    _questHost = std::make_unique<QuestReporter>(*this);
    QuestMgr::getInstance().setHost(_scope, *_questHost);
    OfferwallMgr::getInstance().setGame(*this);
    ConnectMgr::getInstance().setGame(*this);
}

// Defaulted here because the header only declares `ScreenChanger` and `QuestHost`, and a
// `unique_ptr` needs the complete type to delete what it owns.
Game::~Game() = default;

void Game::init() {
    getScreen<Intro>().initialize();
    DataMgr::getInstance().init();
    EqpMgr::getInstance().init();
}

void Game::pauseGame() {
    SoundMgr::getInstance().pauseSound();
    getScreen<InMovie>().pauseGame();
}

void Game::continueGame() {
    SoundMgr::getInstance().continueSound();
    getScreen<InMovie>().continueGame();
}

Screen Game::getNowScreen() const {
    return _changer->now();
}

bool Game::isChangingScreen() const {
    return _changer->changing();
}

void Game::backChangeScreen() {
    _changer->resume();
}

// On any other screen the call does nothing.
void Game::gotoIntro() {
    if (getNowScreen() == Screen::Game) dispatch(NavigationEvent(NavigationEvent::gameToIntro));
}

void Game::gotoMainMenu() {
    // `destroy` is called only on a panel that is showing. The object itself stays in `_parts` and
    // can be asked for again.
    const auto close = [](auto& panel) {
        if (panel.visible()) panel.destroy();
    };
    close(getCustomPopup<PopSetup>());
    close(getCustomPopup<PopInfo>());
    close(getCustomPopup<PopHelp>());
    if (InGame& lobby = getScreen<InGame>(); lobby.visible()) lobby.setInterface(LobbyInterface::INTER_MAIN);
}

void Game::showTopInter(bool animated) {
    getCustomPopup<TopInter>().show(animated);
}

void Game::hideTopInter(bool animated) {
    getCustomPopup<TopInter>().hide(animated);
}

void Game::showInterload() {
    showCustomPopup<InterLoading>();
}

void Game::hideInterload() {
    getCustomPopup<InterLoading>().hide();
}

void Game::setLoadingPer(int percent) {
    getCustomPopup<InterLoading>().setLoadingPer(percent);
}

void Game::showMk() {
    getCustomPopup<BusySpinner>().setTurning(true);
}

void Game::hideMk() {
    getCustomPopup<BusySpinner>().setTurning(false);
}

bool Game::isBusy() const {
    return getCustomPopup<BusySpinner>().visible();
}

void Game::visibleAdMask(bool visible) {
    // Without a banner strip the constructor makes no mask, and the pointer stays null.
    if (_adMask) _adMask->setVisible(visible);
}

}  // namespace game
