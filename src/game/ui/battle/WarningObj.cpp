/*
 * Plays a chain of tweens in one scope: the band opens, the words cross it, and the band closes
 * and hides the whole, 1.9 seconds in all. A new init clears the scope first and so restarts the
 * chain.
 */
#include "game/ui/battle/WarningObj.h"

#include "game/Assets.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr double WORDS_FROM_X = 700;
constexpr double WORDS_TO_X = -600;
constexpr Seconds BAND_TIME = 0.2s;
constexpr Seconds SWEEP_TIME = 1.5s;

/// Rushes in, drifts through the middle of the way and rushes out.
double slowMotion(double time) {
    constexpr double RUSH = 0.1;
    // The middle part creeps from 0.46 to 0.54 of the way, which is x from 102 to -2. The fourth
    // powers are 0 where the parts meet, at times 0.1 and 0.9, so there is no jump, and 1 at both
    // ends, which gives exactly 0 and 1.
    const double drift = 0.45 + 0.1 * time;
    if (time < RUSH) return drift - drift * std::pow(1 - time / RUSH, 4);
    if (time > 1 - RUSH) return drift + (time - drift) * std::pow((time - (1 - RUSH)) / RUSH, 4);
    return drift;
}

}  // namespace

WarningObj::WarningObj()
    : _band(addImage(*this, Assets::getBattle(), "warningLine")),
      _words(addClip(*this, Assets::getBattle(), "warningTxt")) {
    _band->alignPivot();
    _words->alignPivot();
    setTouchable(false);
    setVisible(false);
}

void WarningObj::init(int first) {
    _scope.clear();
    setVisible(true);
    _words->setFrame(first + langFrame());
    _words->setX(WORDS_FROM_X);
    _band->setScaleY(0);
    _scope.tween(*_band, BAND_TIME, Ease::CircOut).scaleY(1);
    _scope.after(BAND_TIME, [this] { sweepWords(); });
}

void WarningObj::sweepWords() {
    _scope.tween(*_words, SWEEP_TIME, Ease::Linear).value("sweep", 0, 1, [this](double time) {
        _words->setX(std::lerp(WORDS_FROM_X, WORDS_TO_X, slowMotion(time)));
    });
    _scope.tween(*_band, BAND_TIME, Ease::CircIn).delay(SWEEP_TIME).scaleY(0).onComplete([this] { setVisible(false); });
}

}  // namespace game
