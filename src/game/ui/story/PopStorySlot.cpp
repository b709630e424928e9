/*
 * Draws one row of the story list, with a replay button or the stage that unlocks the scene. The
 * fixed parts come from the constructor, and `init()` sets the rest from the quest's state.
 */
#include "game/ui/story/PopStorySlot.h"

#include "game/Assets.h"
#include "game/gameManager/QuestMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr Text TITLE{"스토리 {}", "Story {}", "ストーリー {}"};
constexpr Text LOCKED{"{}스테이지", "{}Stage", "{}ステージ"};
constexpr Text REPLAY{"다시 보기", "Replay", "再生"};

}  // namespace

PopStorySlot::PopStorySlot(std::size_t number, int quest) : _quest(quest) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    _bg = addClip(*this, atlas, "barBg");
    _btn = addButton(*this, atlas, "barBtn", {270, 3});
    _btn->setName(fmt::format("replayBtn{}", number));
    addText(*this, {20, 16, 260, 28}, {.size = 16, .align = Align::Left}, TITLE.format(number));
    _btnTxt = addText(*this, {290, 15, 120, 30}, {.size = 14});
}

void PopStorySlot::init(Scope& armed, std::function<void(int)> onReplay) {
    const bool locked =
        QuestMgr::getInstance().getQuestState(rules::QUEST_STORY, _quest) == rules::QuestState::QUEST_READY;
    // `QUEST_READY` alone counts as locked; in any other state the scene can be replayed.
    _bg->setFrame(locked ? 1 : 0);
    _btn->setVisible(!locked);
    _btnTxt->setText(locked ? LOCKED.format(QuestMgr::getQuestMission(rules::QUEST_STORY, _quest)) : REPLAY.str());
    // Nothing is disconnected here, so `armed` must be cleared between two calls, or one press
    // would replay the scene twice.
    _btn->onTrigger.connect(armed, [this, onReplay = std::move(onReplay)] { onReplay(_quest); });
}

}  // namespace game
