#pragma once

#include "game/ui/panels/Popup.h"
#include "rules/Quests.h"

namespace game {

class Game;
class PopQuestSlot;
class ScrollSprite;

/// The quest list: three tabs of quests, those with a reward waiting first. It opens in the lobby and in battle.
class PopQuest : public Popup {
public:
    explicit PopQuest(Game& game);

    /// Opens on the tab that it showed last.
    void init();
    void hide() override;
    /// The service has paid this quest's reward.
    void updateQuestResult(rules::QuestGroup group, int index);

private:
    struct Tab {
        std::shared_ptr<Button> button;
        std::shared_ptr<MovieClip> newMark;
    };

    void addTabs();
    void switchTab(rules::QuestFamily tab);
    void setQuestList(bool scrollToTop);
    void updateNewMark();

    Game& _game;
    rules::QuestFamily _activeTab = rules::QuestFamily::Story;
    std::vector<Tab> _tabs;
    /// As many rows as the largest tab needs.
    std::vector<std::shared_ptr<PopQuestSlot>> _slots;
    std::shared_ptr<ScrollSprite> _slotSc;
    Scope _scope;
};

}  // namespace game
