#pragma once

#include "game/gameManager/QuestMgr.h"

namespace game {

class Game;

/// Carries what the quest book has to say to the screens and popups.
class QuestReporter : public QuestHost {
public:
    explicit QuestReporter(Game& game) : _game(game) {}

    bool isInBattle() const override;
    void showQuestToast(const std::string& text) override;
    void updateQuestNewMark() override;
    void showClaimRefusal(ClaimRefusal refusal) override;
    void playRewardSound() override;

private:
    Game& _game;
};

}  // namespace game
