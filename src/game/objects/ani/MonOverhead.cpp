/*
 * Keeps a monster's life bar, speech bubble and optional alert together as one thing, although
 * each is a separate object obtained from the battle. They start hidden; appear first runs vanish
 * to wipe the previous state, then places them by height, and setX moves them sideways. The
 * destructor takes them off their parents.
 */
#include "game/objects/ani/MonOverhead.h"

#include "game/objects/battle/BattleHost.h"
#include "game/objects/battle/LifeBar.h"
#include "game/objects/battle/TalkObj.h"

namespace game {
namespace {

constexpr double BUBBLE_ABOVE_BAR = 10;
constexpr double ALERT_AHEAD = 50;

}  // namespace

MonOverhead::MonOverhead(BattleHost& inBattle, bool boss)
    : _lifeBar(inBattle.makeLifeBar(boss ? LifeBar::Kind::Boss : LifeBar::Kind::Small)),
      _talkPop(inBattle.makeTalkBox()),
      _alertMc(boss ? inBattle.makeAlert() : nullptr) {
    vanish();
}

MonOverhead::~MonOverhead() {
    _lifeBar->removeFromParent();
    _talkPop->removeFromParent();
    if (_alertMc) _alertMc->removeFromParent();
}

void MonOverhead::appear(double y) {
    vanish();
    _lifeBar->setY(y);
    _lifeBar->setBar(1);
    _lifeBar->setAlpha(1);
    _lifeBar->setVisible(true);
    _talkPop->setY(y - BUBBLE_ABOVE_BAR);
    if (_alertMc) _alertMc->setY(y);
}

void MonOverhead::vanish() {
    // Ends a fade still running from setLife, which would otherwise go on dimming the bar that
    // appear is about to make opaque again.
    _scope.clear();
    _lifeBar->setVisible(false);
    _talkPop->setVisible(false);
    hideAlert();
}

void MonOverhead::setX(double x) {
    _lifeBar->setX(x);
    _talkPop->setX(x);
    if (_alertMc) _alertMc->setX(x - ALERT_AHEAD);
}

void MonOverhead::setLife(double fraction) {
    _lifeBar->setBar(fraction);
    // Only an exact 0 starts the fade; a sliver such as 0.001 leaves the bar up.
    if (fraction == 0) _scope.tween(*_lifeBar, 0.3s).alpha(0);
}

void MonOverhead::say(std::string_view line, double speedMul) {
    _talkPop->show(line, speedMul);
}

void MonOverhead::showAlert() {
    // Call this for a boss only: other monsters have no alert, and the pointer is used unchecked.
    _alertMc->setVisible(true);
    _alertMc->restart();
    _scope.animate(*_alertMc);
}

void MonOverhead::hideAlert() {
    if (!_alertMc) return;
    _alertMc->leaveClock();
    _alertMc->setVisible(false);
}

void MonOverhead::setPaused(bool paused) {
    if (!_alertMc) return;
    if (paused)
        _alertMc->pause();
    else
        _alertMc->play();
}

}  // namespace game
