#pragma once

#include "game/Prelude.h"

namespace game {

/// A non-negative number drawn from a digit sheet. Setting it, also by a tween's `num`, makes nothing.
class NumObj : public Sprite {
public:
    // clang-format off
    enum class Style {
        GYM, GBM, GPM, GRM, GWS, GWM, SBM, STM, SGM, GBB, GBBB, BBSS, BBS, BBM,
        BBB, BWS, BGM, BYM, BPM, BSM, BRM, BRB, GYBB, BSB, BYB, GBS, BYSS, BRBB,
    };
    // clang-format on
    enum class Alignment { LEFT, CENTER, RIGNT };
    using enum Style;
    using enum Alignment;

    /// The alignment matters only when leading zeros are hidden.
    explicit NumObj(int digits, Style style = GYM, bool leadingZeros = true, Alignment alignment = RIGNT);

    int num() const { return _num; }
    /// Drops the fraction. A number too long shows its lowest digits, and a negative one 0.
    void setNum(double value);
    void init() { setNum(0); }
    /// For the top bars: with `animate` it counts its way there, for as long as `scope` lasts.
    void showTotal(Scope& scope, int total, bool animate);

private:
    /// Units first.
    std::vector<std::shared_ptr<MovieClip>> _digits;
    bool _leadingZeros;
    Alignment _alignment;
    double _step = 0;
    int _num = 0;
};

}  // namespace game
