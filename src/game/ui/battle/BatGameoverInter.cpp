/*
 * Counts down over a lost battle and restarts the stage at the end, or sooner if the panel's
 * `playOn` is called. Asking about the time machine stops the count, and declining resumes it.
 */
#include "game/ui/battle/BatGameoverInter.h"

#include "game/Assets.h"
#include "game/Layout.h"
#include "game/objects/Widgets.h"
#include "game/screens/InBattle.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

constexpr int COUNT_FROM = 5;
constexpr Point COUNT_AT{426, 100};
/// High enough for four lines at full size.
constexpr Rect DESCRIPTION_BOX{303, 199, 290, 88};

}  // namespace

BatGameoverInter::BatGameoverInter(InBattle& battle)
    : BattlePanel(
          battle,
          {.title = "gameoverTxt", .playBtn = "restartBtn", .offerGap = " ", .descriptionBox = DESCRIPTION_BOX}),
      _count(addClip(*this, Assets::getBattle(), "restartCnt", centred(COUNT_AT))) {
    _count->setTouchable(false);
}

void BatGameoverInter::init() {
    BattlePanel::init();
    _count->setFrame(COUNT_FROM);
    startCountdown();
}

void BatGameoverInter::startCountdown() {
    // Keeps a second timer from running beside the first.
    _countdown.cancel();
    _countdown = whileOpen().every(1s, [this] {
        // The count goes from 5 to 0 in five ticks and the sixth restarts the stage, six seconds
        // after the start.
        if (_count->currentFrame() > 0)
            _count->setFrame(_count->currentFrame() - 1);
        else
            playOn();
    });
}

void BatGameoverInter::playOn() {
    hide();
    battle().restartStage();
}

void BatGameoverInter::offerTimeMachine() {
    _countdown.cancel();
    // The message box may outlive the panel.
    const auto restart = [this, alive = weak_from_this()] {
        // The panel's life is checked first, since `visible()` needs it. The count goes on from
        // the number it stopped at, because only `init` sets it back to 5.
        if (!alive.expired() && visible()) startCountdown();
    };
    showMessage(Msg::ConfirmTimeMachine1, {.restartCountdown = restart});
}

}  // namespace game
