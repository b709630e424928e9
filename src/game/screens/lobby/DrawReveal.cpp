/*
 * Runs a draw's reveal as a chain of timers: the chest shakes and opens, the screen turns white,
 * and an item appears as the white clears. Each tap covers the screen again and brings the next
 * item, until the list is used up. The timers belong to the view's shown scope, and _next carries
 * the progress between them.
 */
#include "game/screens/lobby/DrawReveal.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/Game.h"
#include "game/Palette.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InGame.h"
#include "game/screens/lobby/DrawBgLight.h"
#include "game/screens/lobby/Hangar.h"
#include "game/screens/lobby/LightMask.h"
#include "game/screens/lobby/LobbyView.h"
#include "game/ui/lobby/TopStatusSp.h"
#include "game/ui/story/PopTalk.h"

namespace game {
namespace {

struct ChestLook {
    std::string_view skin, animation;
};
/// By currency.
constexpr std::array<ChestLook, 3> CHESTS{{{"C_skin", "B_01"}, {"B_skin", "C_01"}, {"A_skin", "S_01"}}};

constexpr std::array<Seconds, 5> LATER_RATTLES{0.1s, 0.2s, 0.6s, 0.7s, 0.8s};
constexpr Seconds OPENING_TIME = 1.5s, WHITENING_TIME = 1s, WHITE_TIME = 0.5s, CLEARING_TIME = 0.3s;
constexpr Seconds TAP_DELAY = 0.8s;
constexpr double ITEM_TITLE_Y = 78;

}  // namespace

void DrawReveal::play(rules::Currency paidIn, EqpList items) {
    _items = std::move(items);
    _next = 0;

    const ChestLook& look = CHESTS[rules::indexOf(paidIn)];
    engine::SkeletonAnimation& chest = _view.hangar->chest();
    chest.setVisible(true);
    chest.setSkin(look.skin);
    chest.setToSetupPose();
    chest.setAnimation(look.animation, false);

    playSound(SOUND_BOX_SHAKE);
    for (Seconds time : LATER_RATTLES) _view.shown.after(time, [] { playSound(SOUND_BOX_SHAKE); });
    _view.shown.after(OPENING_TIME, [this] { _view.lightMask->fadeIn(palette::WHITE, WHITENING_TIME); });
    // Falls 3 s after the start: 1.5 s of opening, 1 s of whitening and 0.5 s of full white, which
    // hides the swap of chest and item.
    _view.shown.after(OPENING_TIME + WHITENING_TIME + WHITE_TIME, [this] { showItem(); });
}

void DrawReveal::showItem() {
    // Advancing here means _next equals the list's size once the last item is on show, which is
    // what showNextItem tests. An empty list would be read out of bounds.
    const EqpPtr& item = _items[_next++];
    playSound(SOUND_DRAW);
    _view.lightMask->fadeOut(CLEARING_TIME, Ease::QuadOut);
    _view.hangar->chest().setVisible(false);
    _view.title->setY(ITEM_TITLE_Y);
    _view.presentItem(item);
    _view.hangar->gradeGlow().init(item->grade());

    // Taps are accepted after a delay, so a hasty one cannot skip the item. In the tutorial the
    // talk popup takes over instead, and no tap is awaited.
    _view.shown.after(TAP_DELAY, [this] {
        if (_view.lobby.tutoFlag())
            _view.game.getCustomPopup<PopTalk>().nextStep();
        else
            _view.lightMask->awaitTap([this] { showNextItem(); });
    });
}

void DrawReveal::showNextItem() {
    if (_next == _items.size()) return _view.lobby.setInterface(LobbyInterface::INTER_SHOP);
    _view.hangar->gradeGlow().hide();
    // Full white at once, so the next item is exchanged out of sight.
    _view.lightMask->cover(palette::WHITE);
    _view.shown.after(WHITE_TIME, [this] { showItem(); });
}

}  // namespace game
