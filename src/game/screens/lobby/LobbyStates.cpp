/*
 * Each interface is a pair of functions, one to put it up and one to take it down, kept in a table
 * indexed by `LobbyInterface`. `changeInterface` runs the old entry's `leave` and then the new
 * one's `enter`. Views in the hangar share `showHangar`, and those over a backdrop share
 * `coverHangar`; each undoes the other's changes to the backdrop and the unit.
 */
#include "game/screens/lobby/LobbyStates.h"

#include "game/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/InterBg.h"
#include "game/objects/ani/RaukAni.h"
#include "game/screens/InGame.h"
#include "game/screens/lobby/Hangar.h"
#include "game/screens/lobby/LobbyMenus.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/ui/equipment/GameEqpInter.h"
#include "game/ui/lobby/TopStatusSp.h"
#include "game/ui/shop/GameDevInter.h"
#include "game/ui/shop/GameShopInter.h"

namespace game {
namespace {

using enum LobbyInterface;
using Tab = std::optional<ShopTab>;

void showHangar(LobbyView& view, CameraPos camera, SoundClip sound) {
    view.game.getInterBg()->destroy();
    view.hangar->camera().moveTo(camera);
    view.hangar->unit().setVisible(true);
    playSound(sound);
}

void coverHangar(LobbyView& view) {
    const auto sheet = view.game.getInterBg();
    // Index 1 puts the backdrop above the lobby's rearmost child and below the others.
    view.lobby.addChildAt(sheet, 1);
    sheet->init(true);
    view.hangar->unit().setVisible(false);
    playSound(SOUND_SHOP_INTER);
}

struct State {
    void (*enter)(LobbyView&, Tab);
    void (*leave)(LobbyView&, LobbyInterface next);
};

constexpr State MAIN{
    [](LobbyView& view, Tab) {
        showMainMenu(view);
        showHangar(view, CameraPos::POS_DEFAULT, SOUND_BASE_BACK);
    },
    [](LobbyView& view, LobbyInterface) {
        view.menus->slideOut();
        view.title->setVisible(false);
    },
};
// `hide` is told false when an enhancement reveal comes next, and true for any other interface.
constexpr State EQUIPMENT{
    [](LobbyView& view, Tab) {
        view.equipment->init();
        showHangar(view, CameraPos::POS_EQP, SOUND_EQP_INTER);
    },
    [](LobbyView& view, LobbyInterface next) { view.equipment->hide(next != INTER_UPG); },
};
constexpr State RESEARCH{
    [](LobbyView& view, Tab) {
        coverHangar(view);
        view.research->init();
    },
    [](LobbyView& view, LobbyInterface) { view.research->hide(); },
};
// Likewise, `hide` gets false only on the way to a draw reveal.
constexpr State SHOP{
    [](LobbyView& view, Tab tab) {
        coverHangar(view);
        view.shop->init(tab);
    },
    [](LobbyView& view, LobbyInterface next) { view.shop->hide(next != INTER_DRAW); },
};
// Both kinds of reveal use this entry. Leaving it does not bring the unit back; `showHangar` does
// that.
constexpr State REVEAL{
    [](LobbyView& view, Tab) { view.beginReveal(); },
    [](LobbyView& view, LobbyInterface) { view.endReveal(); },
};

/// By `LobbyInterface`.
constexpr std::array STATES{MAIN, EQUIPMENT, RESEARCH, SHOP, REVEAL, REVEAL};

}  // namespace

void changeInterface(LobbyView& view, LobbyInterface from, LobbyInterface to, Tab tab) {
    // This has to come before `enter`, which may start new tweens in `shown`. Cleared afterwards,
    // the title's fade would be lost and the title would stay at alpha 0.
    view.shown.clear();
    STATES[rules::indexOf(from)].leave(view, to);
    STATES[rules::indexOf(to)].enter(view, tab);
}

void showMainMenu(LobbyView& view) {
    view.menus->slideIn();
    view.showUnitTitle();
    view.lobby.updateQuestNewMark();
    view.lobby.updateLeftBtnNewMark();
}

}  // namespace game
