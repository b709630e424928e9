#pragma once

#include "game/Prelude.h"
#include "rules/Quests.h"

namespace game {

class ScrollSprite;

/// Names one quest of the quest book.
struct QuestId {
    rules::QuestGroup group;
    int index;

    rules::QuestState state() const;
};

/// One row of the quest list: the title, and a button that tells the reward and claims it.
class PopQuestSlot : public Sprite {
public:
    explicit PopQuestSlot(const ScrollSprite& list);

    /// Shows the quest as it stands now, and arms the button if its reward is waiting.
    void init(QuestId quest);
    /// Disarms the button.
    void hide() { _armed.clear(); }

private:
    const ScrollSprite& _list;
    std::shared_ptr<Button> _btn;
    std::shared_ptr<Image> _clearMark;
    std::shared_ptr<MovieClip> _priceMark;
    std::shared_ptr<TextField> _txt, _btnTxt;
    Scope _armed;
};

}  // namespace game
