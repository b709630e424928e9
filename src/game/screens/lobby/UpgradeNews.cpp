/*
 * Words and a glow drop onto the stage together, hold, and fade, while a bonus mark slides in for
 * the better results and stays. All tweens and the timer share one scope, so calling `show` again
 * or `hide` cancels whatever was pending.
 */
#include "game/screens/lobby/UpgradeNews.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

/// By `UpgradeSuccess`.
constexpr std::array GLOW_TINTS{0x00FF00, 0x2C1374, 0x1159AA};
constexpr double GLOW_Y = 200, WORDS_Y = 220, BONUS_FROM_Y = 80, BONUS_Y = 30;
constexpr Seconds LAND_TIME = 0.5s, HOLD_TIME = 1.6s, LEAVE_TIME = 0.2s;

struct Scales {
    double arriving, landed, gone;
};
constexpr Scales WORDS_SCALE{2.36, 1, 1.5};
constexpr Scales GLOW_SCALE{5.48, 2.46, 4};

}  // namespace

UpgradeNews::UpgradeNews() {
    const auto addCentred = [this](std::string_view stem, double y) {
        auto clip = addClip(*this, Assets::getGame(), stem, {Main::STAGE_CENTER_X, y}, 30);
        clip->alignPivot();
        return clip;
    };
    _glow = addCentred("upgEff", GLOW_Y);
    _glow->setBlendMode(BlendMode::Add);
    _words = addCentred(langSequence("upgTxt"), WORDS_Y);
    _bonus = addCentred("expPlus", BONUS_FROM_Y);
    setTouchable(false);
    setVisible(false);
}

void UpgradeNews::show(UpgradeSuccess success) {
    // The value serves as the frame of the words and as the index of the glow's tint.
    const int rank = static_cast<int>(success);
    _scope.clear();
    setVisible(true);

    const auto land = [this](MovieClip& clip, const Scales& scale) {
        // An earlier `fadeWords` may have left the clip clear and enlarged, so both are reset
        // before it lands.
        clip.setAlpha(1);
        clip.setScale(scale.arriving);
        _scope.tween(clip, LAND_TIME, Ease::BounceOut).scale(scale.landed);
    };
    _words->setFrame(rank);
    land(*_words, WORDS_SCALE);
    _glow->setTint(GLOW_TINTS[rank]);
    _glow->restart();
    _scope.animate(*_glow);
    land(*_glow, GLOW_SCALE);

    _bonus->setVisible(success != UpgradeSuccess::NORMAL);
    if (_bonus->visible()) {
        // The lowest result has no bonus, so the frames begin one rank later: `GOOD` is 1 and uses
        // frame 0, `GREAT` uses frame 1.
        _bonus->setFrame(rank - 1);
        _bonus->setY(BONUS_FROM_Y);
        _scope.tween(*_bonus, LAND_TIME, Ease::BackOut).y(BONUS_Y);
    }
    // The hold counts from the start of the landing, so the words stand still for about 1.1 s and
    // are gone at 1.8 s.
    _scope.after(HOLD_TIME, [this] { fadeWords(); });
}

void UpgradeNews::fadeWords() {
    _scope.tween(*_words, LEAVE_TIME).scale(WORDS_SCALE.gone).alpha(0);
    // Once unseen, the glow stops being animated; `show` restarts it.
    _scope.tween(*_glow, LEAVE_TIME).scale(GLOW_SCALE.gone).alpha(0).onComplete([this] { _glow->leaveClock(); });
}

void UpgradeNews::hide() {
    _scope.clear();
    setVisible(false);
}

}  // namespace game
