#pragma once

#include "game/Prelude.h"

// What the panels and the large popups are put together from. Positions are on the 800-wide layout.

namespace game {

inline constexpr double LAYOUT_CENTER_X = 400;

/// Centres `object` across the layout, with its top at `y`.
void centreAt(DisplayObject& object, double y);

/// A blank `plate` with the word picture `label` centred on it, `nudge` points to the right. Named after the label.
std::shared_ptr<Button> addLabelledButton(Sprite& parent, std::string_view plate, std::string_view label, Point at,
                                          double nudge = 0);

}  // namespace game
