#pragma once

#include "game/Prelude.h"
#include "rules/Quests.h"

namespace game {

class Game;

class PopQuest : public Sprite {
public:
    explicit PopQuest(Game&) { setVisible(false); }

    void init() {}
    void updateQuestResult(rules::QuestGroup, int /*index*/) {}
};

}  // namespace game
