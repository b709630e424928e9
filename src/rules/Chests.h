#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// A supply chest. The value is its grade, 1 to 3; on the wire it is "b1" to "b3".
enum class Chest { B1 = 1, B2 = 2, B3 = 3 };

std::string idOf(Chest chest);
std::optional<Chest> parseChest(std::string_view id);

/// The ids joined by commas, as the chest list travels.
std::string joinChests(std::span<const Chest> chests);
/// Reads a comma-joined list, leaving out pieces that name no chest.
std::vector<Chest> splitChests(std::string_view joined);

}  // namespace rules
