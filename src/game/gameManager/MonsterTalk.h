#pragma once

#include <vector>

#include "game/Language.h"
#include "rules/MonsterKinds.h"

namespace game {

/// Everything that one kind of monster may say as it walks in; empty for an unknown kind.
std::vector<Text> talkLines(rules::Role role, int kind);

}  // namespace game
