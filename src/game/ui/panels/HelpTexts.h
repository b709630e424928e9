#pragma once

#include <span>

#include "game/Language.h"

namespace game {

/// One topic of the help panel, in plain text.
struct HelpSection {
    Text title;
    Text body;
};

/// In reading order.
std::span<const HelpSection> helpSections();

}  // namespace game
