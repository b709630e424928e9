#pragma once

namespace engine {

/// Each family comes as In, Out and InOut, in that order. "Strong" easing is `Quint`.
// clang-format off
enum class Ease {
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    Linear,
};
// clang-format on

/// The progress at time `t`, from 0 to 1.
double applyEase(Ease ease, double t);

}  // namespace engine
