#pragma once

#include <string_view>

namespace game {

class BattleHost;

/// Does what an event in the battle unit's animations stands for: a hit, a shake, a spark or a sound. Unknown names
/// do nothing.
void actOnRaukEvent(std::string_view name, BattleHost& battle);

}  // namespace game
