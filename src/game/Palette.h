#pragma once

#include <string>

#include "engine/core/Color.h"
#include "game/Language.h"

/// The colours that more than one screen uses.
namespace game::palette {

inline constexpr engine::Color BLACK = 0x000000;
inline constexpr engine::Color WHITE = 0xFFFFFF;
/// The outline of all the art, and so of lettering.
inline constexpr engine::Color INK = 0x1B1638;
inline constexpr engine::Color GOLD = 0xFFCC00;
inline constexpr engine::Color JEWEL = 0x00F6FF;

}  // namespace game::palette

namespace game {

/// Fills in a text whose colours go by name: `{gold}`, `{energy}`, `{jewel}`, `{warn}` or `{coupon}` starts a coloured
/// run and `{end}` ends it. `{0}` and `{1}` are the values.
template <class... Values>
std::string markup(const Text& text, const Values&... values) {
    return fmt::format(fmt::runtime(text.get()), values..., fmt::arg("gold", "<font color='#FFCC00'>"),
                       fmt::arg("energy", "<font color='#FF00FF'>"), fmt::arg("jewel", "<font color='#00F6FF'>"),
                       fmt::arg("warn", "<font color='#FF9900'>"), fmt::arg("coupon", "<font color='#FF6600'>"),
                       fmt::arg("end", "</font>"));
}

}  // namespace game
