#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/Prelude.h"

// Looking through the display tree, as the player's eye and finger would.

namespace test {

/// Calls `visit` for every object that is visible and not transparent, in drawing order.
void forEachShowing(const std::function<void(game::DisplayObject&)>& visit);

game::Rect wholeStage();
/// A stage point at which a finger would reach `object`, if there is one.
std::optional<game::Point> reachablePoint(const game::DisplayObject& object);
/// The same for the topmost object of that name. It may be transparent, as the tutorial's controls are.
std::optional<game::Point> pointToTap(std::string_view name);

}  // namespace test
