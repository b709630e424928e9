#pragma once

namespace engine {

/// Each family comes as In, Out and InOut, in that order.
// clang-format off
enum class Ease {
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    Linear,
};
// clang-format on

/// The progress at time `t`, from 0 to 1.
double applyEase(Ease ease, double t);

}  // namespace engine
