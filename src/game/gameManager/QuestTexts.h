#pragma once

#include <string>

#include "rules/Quests.h"

namespace game {

/// A quest's title in the current language; empty when there is no such quest.
std::string questTitle(rules::QuestGroup group, int index);

/// A reward in words, in the current language.
std::string rewardText(rules::QuestReward reward);

}  // namespace game
