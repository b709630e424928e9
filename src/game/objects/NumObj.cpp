/*
 * Shows a number with a fixed row of clips, one per decimal place, created once in the
 * constructor. `setNum` then only changes their frames, visibility and positions, which makes it
 * cheap enough for a tween to call every frame.
 */
#include "game/objects/NumObj.h"

#include "game/Assets.h"
#include "rules/Int32.h"

namespace game {
namespace {

using enum Assets::Atlas;

struct Sheet {
    std::string_view name;
    Assets::Atlas atlas;
    double overlap;
};

/// In the order of `NumObj::Style`.
constexpr Sheet SHEETS[] = {
    {"GYM", PopupGame, 4}, {"GBM", PopupGame, 4},  {"GPM", PopupGame, 4},   {"GRM", PopupGame, 4},
    {"GWS", Game, 15},     {"GWM", Game, 2},       {"SBM", Shop, 4},        {"STM", Shop, 4},
    {"SGM", Shop, 1},      {"GBB", PopupGame, 12}, {"GBBB", PopupGame, 14}, {"BBSS", Battle, 9},
    {"BBS", Battle, 6},    {"BBM", Battle, 8},     {"BBB", Battle, 10},     {"BWS", Battle, 1},
    {"BGM", Battle, 0},    {"BYM", Battle, 7},     {"BPM", Battle, 0},      {"BSM", Battle, 0},
    {"BRM", Battle, 7},    {"BRB", Battle, 7},     {"GYBB", Battle, 4},     {"BSB", Battle, 22},
    {"BYB", Battle, 8},    {"GBS", Game, 8},       {"BYSS", Battle, 8},     {"BRBB", Battle, 46},
};

}  // namespace

NumObj::NumObj(int digits, Style style, bool leadingZeros, Alignment alignment)
    : _leadingZeros(leadingZeros), _alignment(alignment) {
    const Sheet& sheet = SHEETS[static_cast<std::size_t>(style)];
    const Frames& frames = Assets::get(sheet.atlas).frames(fmt::format("numObj{}", sheet.name));
    // Neighbouring digits overlap: a frame 20 wide with an overlap of 4 gives a step of 16.
    _step = frames->front().size.width - sheet.overlap;
    // Index 0 holds the units and stands rightmost: three digits start out at 2, 1 and 0 steps.
    for (int i = 0; i < digits; ++i) _digits.push_back(place<MovieClip>({_step * (digits - 1 - i), 0}, frames));
    init();
}

void NumObj::setNum(double value) {
    // `_num` keeps a negative value, so `num` returns it although 0 is drawn.
    _num = rules::toInt32(value);
    const int count = static_cast<int>(_digits.size());
    int shown = 0;
    int rest = std::max(_num, 0);
    for (const auto& digit : _digits) {
        // Without leading zeros, 50 shows its 0 and 5 and hides the places above. `shown == 0`
        // keeps the units visible for the number 0.
        digit->setVisible(_leadingZeros || rest > 0 || shown == 0);
        digit->setFrame(rest % 10);
        shown += digit->visible();
        rest /= 10;
    }
    // The alignments are worth 0, 1 and 2 halves of the hidden places.
    const double indent = (count - shown) * static_cast<int>(_alignment) / 2.0;
    // With 2 of 4 places shown, `RIGNT` indents by 2 steps, so the units stand at step 3 and the
    // tens at step 2. `CENTER` indents by 1, `LEFT` by 0.
    for (int i = 0; i < shown; ++i) _digits[i]->setX(_step * (indent + shown - 1 - i));
}

void NumObj::showTotal(Scope& scope, int total, bool animate) {
    constexpr Seconds COUNT_TIME = 0.3s;
    // A count still running would overwrite the new number.
    killTweens();
    if (animate)
        scope.tween(*this, COUNT_TIME, Ease::CircOut).num(total);
    else
        setNum(total);
}

}  // namespace game
