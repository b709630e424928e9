/*
 * Plays the title scene half a second after entry and then lets the menu offer the start. Once
 * chkAndGoGame is called, the start is disarmed and the screen polls once a second for a preloaded
 * ad; leave() then hides the overlays, stops the sound and routes to the movie or the game.
 */
#include "game/screens/Intro.h"

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InMovie.h"
#include "game/screens/intro/TitleMenu.h"
#include "game/screens/intro/TitleScene.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

constexpr int AD_CHECKS = 5;

}  // namespace

struct Intro::Visit {
    explicit Visit(Sprite& screen)
        : scene(screen.add<TitleScene>()), menu(screen.add<TitleMenu>(scene->background())) {}

    // Declared before menu because members are built in this order and the menu's constructor
    // needs scene->background().
    std::shared_ptr<TitleScene> scene;
    std::shared_ptr<TitleMenu> menu;
    int goCount = 0;
    Scope scope;
};

Intro::Intro(Game& game) : _game(game) {
    setVisible(false);
}

Intro::~Intro() = default;

void Intro::initialize() {
    disposeTemporarily();
    _visit = std::make_unique<Visit>(*this);
    _visit->menu->addChildAt(HouseAdMgr::getInstance().view(), 0);
    _visit->scope.after(0.5s, [this] { _visit->scene->play([this] { _visit->menu->offerStart(); }); });
    SoundMgr::getInstance().playMusic(BGM_INTRO);
    setVisible(true);
}

void Intro::disposeTemporarily() {
    setVisible(false);
    removeChildren();
    _visit.reset();
}

void Intro::chkAndGoGame() {
    if (!_visit) return;
    _visit->menu->disarmStart();
    // Checks fall at 0, 1, 2, 3 and 4 seconds; the fifth makes goCount 5 and leaves even with no
    // ad.
    if (++_visit->goCount >= AD_CHECKS || AdMgr::getInstance().havePreload()) return leave();
    _visit->scope.after(1s, [this] { chkAndGoGame(); });
}

void Intro::leave() {
    HouseAdMgr::getInstance().hide();
    PopMsg::getInstance().hideLoading();
    SoundMgr::getInstance().stopAll();
    if (!DataMgr::getInstance().tuto) return dispatch(NavigationEvent(NavigationEvent::introToGame));
    AdMgr::getInstance().visibleAd(false);
    _game.getScreen<InMovie>().presetMovie(InMovie::OPENING);
    dispatch(NavigationEvent(NavigationEvent::introToMovie));
}

}  // namespace game
