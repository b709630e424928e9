/*
 * Runs a screen change as a chain of timers behind a loading overlay. `request` takes the lock
 * `_changing` and either parks the change behind an ad or goes straight to `begin`, which
 * schedules `release` for the old screen and then `load` for the new one. All timers share
 * `_scope`, so `begin` can drop whatever was pending. The lock opens in `load`, except for the
 * lobby, which holds it until its delayed build starts.
 */
#include "game/ScreenChanger.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/gameManager/AniMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InBattle.h"
#include "game/screens/InGame.h"
#include "game/screens/InMovie.h"
#include "game/screens/InSelect.h"
#include "game/screens/Intro.h"
#include "game/ui/lobby/TopInter.h"
#include "game/ui/panels/PopBox.h"
#include "game/ui/panels/PopHelp.h"
#include "game/ui/panels/PopInfo.h"
#include "game/ui/panels/PopSetup.h"
#include "game/ui/story/PopTalk.h"

namespace game {
namespace {

using Atlas = Assets::Atlas;

// Used both to free and to load the lobby's pictures, so the two stay in step.
constexpr std::initializer_list<Atlas> LOBBY_ATLASES{Atlas::Game, Atlas::Eqp, Atlas::Wea, Atlas::Shop};

// Counted from `begin`, the old screen is released at 0.2 s and the new one loaded at 0.5 s. The
// simple screens are revealed at 0.6 s, and the lobby starts building at 0.7 s.
constexpr Seconds BEFORE_RELEASE = 0.2s;
constexpr Seconds BEFORE_LOAD = 0.3s;
constexpr Seconds BEFORE_LOBBY_BUILD = 0.2s;
constexpr Seconds BEFORE_REVEAL = 0.1s;
/// An ad that never reports closing must not hold the player for good.
constexpr Seconds LONGEST_AD = 60s;

void removeAtlases(std::initializer_list<Atlas> atlases) {
    for (const Atlas atlas : atlases) Assets::removeTextureAtlas(atlas);
}

template <class... Panel>
void freePanels(Game& game) {
    ((game.getCustomPopup<Panel>().destroy(), game.getCustomPopup<Panel>().destroyTemp()), ...);
}

}  // namespace

void ScreenChanger::request(NavigationEvent::Id id) {
    if (_changing) return;
    _changing = true;
    const bool mayShowAd = (id.target == Screen::Game || id.target == Screen::Select) && !DataMgr::getInstance().tuto;
    // The ad is asked for only when one is allowed; if none is shown, the change begins at once.
    if (!mayShowAd || !AdMgr::getInstance().showFullBanner()) return begin(id);
    _game.showInterload();
    _parked = id;
    _scope.after(LONGEST_AD, [this] { resume(); });
}

// Both the end of an ad and the timeout may lead here. Whichever comes second finds `_parked`
// empty and does nothing.
void ScreenChanger::resume() {
    if (_parked) begin(*_parked);
}

void ScreenChanger::begin(NavigationEvent::Id id) {
    _parked.reset();
    // Drops the ad's timeout, and also a reveal left from the previous change, which would
    // otherwise lift the overlay during this one.
    _scope.clear();
    if (id.target == Screen::Intro) _game.getCustomPopup<PopTalk>().hide();
    _game.showInterload();
    playSound(SOUND_INTERLOAD);
    // Both timers are set now, so the load delay includes the release delay. Releasing first keeps
    // the two screens' pictures from piling up in memory.
    _scope.after(BEFORE_RELEASE, [this, id] { release(id.source); });
    _scope.after(BEFORE_RELEASE + BEFORE_LOAD, [this, id] { load(id.target); });
}

// Goes by the source named in the request, not by `_now`, so the two must agree.
void ScreenChanger::release(Screen source) {
    switch (source) {
        case Screen::Intro: _game.getScreen<Intro>().disposeTemporarily(); return removeAtlases({Atlas::Intro});
        case Screen::Select: _game.getScreen<InSelect>().disposeTemporarily(); return removeAtlases({Atlas::Select});
        case Screen::Movie: return _game.getScreen<InMovie>().disposeTemporarily();
        case Screen::Game: return releaseLobby();
        case Screen::Battle: return releaseBattle();
    }
}

void ScreenChanger::releaseLobby() {
    _game.setLoadingPer(0);
    freePanels<PopSetup, PopInfo, PopHelp>(_game);
    _game.getCustomPopup<PopBox>().destroy();
    _game.setLoadingPer(5);
    _game.getScreen<InGame>().disposeTemporarily();
    _game.hideTopInter(false);
    _game.getCustomPopup<TopInter>().destroyTemp();
    // The atlases go after the panels and the screen that draw from them.
    removeAtlases(LOBBY_ATLASES);
    AniMgr::getInstance().destroyRauk();
    AniMgr::getInstance().destroyBoxAni();
}

void ScreenChanger::releaseBattle() {
    _game.setLoadingPer(0);
    _game.getScreen<InBattle>().disposeTemporarily();
    removeAtlases({Atlas::Battle, Atlas::BatWea});
    _game.setLoadingPer(10);
    AniMgr& animations = AniMgr::getInstance();
    animations.destroyMon();
    animations.destroyBatRauk();
    animations.destroyBattleAni();
}

// The battle and the lobby build in steps, and take the overlay away themselves.
void ScreenChanger::load(Screen target) {
    // Set before anything initializes, so that code asking `now` while the new screen builds gets
    // the new answer.
    _now = target;
    // Stays locked for the lobby, whose build is still 0.2 s away; a change in that gap would
    // clear its timer. Other targets may request the next change from here on.
    _changing = target == Screen::Game;
    switch (target) {
        case Screen::Intro: _game.getScreen<Intro>().initialize(); return revealSoon();
        case Screen::Select: _game.getScreen<InSelect>().initialize(); return revealSoon();
        case Screen::Movie:
            SoundMgr::getInstance().stopAll();
            _game.getScreen<InMovie>().initialize();
            return revealSoon();
        case Screen::Battle: AniMgr::getInstance().destroyInter(); return _game.getScreen<InBattle>().initialize();
        case Screen::Game:
            // Asked for now, so that they are decoded while the lobby is being built.
            for (const Atlas atlas : LOBBY_ATLASES) Assets::get(atlas);
            _game.getCustomPopup<TopInter>().draw();
            AniMgr::getInstance().initRauk();
            _scope.after(BEFORE_LOBBY_BUILD, [this] {
                // Unlocked before the build, so a request made during `initialize` is accepted.
                _changing = false;
                _game.getScreen<InGame>().initialize(true);
            });
    }
}

// For the intro, selection and movie screens, which are ready when `initialize` returns; the short
// wait keeps the overlay up a little longer.
void ScreenChanger::revealSoon() {
    _scope.after(BEFORE_REVEAL, [this] { _game.hideInterload(); });
}

}  // namespace game
