#pragma once

#include <filesystem>

#include "Dice.h"
#include "support/Player.h"

namespace test {

/// Where the random play begins.
enum class Start { NewInstall, Tutorial, Lobby, Battle };

/// A player at that point, with a random language, stage width, account and publisher. A publisher that shows every
/// kind of ad keeps its pictures in `pictureFolder`.
Player playerAt(Start start, Dice& dice, const std::filesystem::path& pictureFolder);

}  // namespace test
