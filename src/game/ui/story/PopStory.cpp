/*
 * Lists the story's scenes in a scrolling popup and replays the one that is picked. The rows are
 * built once, and each opening refreshes their state and arms their buttons.
 */
#include "game/ui/story/PopStory.h"

#include "game/Game.h"
#include "game/ui/story/PopStorySlot.h"
#include "game/ui/story/PopTalk.h"
#include "game/ui/story/Story.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

constexpr Point LIST_AT{185, 102};
constexpr Rect VIEW{0, 0, 500, 240};
constexpr double ROW_STEP = 45;

}  // namespace

PopStory::PopStory(Game& game) : _game(game) {
    drawFrame("storyTitleTxt");
    for (const StoryScene& scene : storyScenes())
        _slots.push_back(std::make_shared<PopStorySlot>(_slots.size() + 1, scene.quest));
    // The size is read before the row is added, so the first scene gets number 1.
    _slotSc = board().place<ScrollSprite>(LIST_AT);
    _slotSc->setName("storyList");
    _slotSc->initData({_slots.begin(), _slots.end()}, {.view = VIEW, .spacing = ROW_STEP, .visibility = VIEW});
}

void PopStory::init() {
    open();
    _slotSc->init();
    const auto replay = [this](int quest) {
        // A release that ends a scroll over a button must not start a replay.
        if (!_slotSc->dragged()) showStory(quest);
    };
    for (const auto& slot : _slots) slot->init(armed(), replay);
}

void PopStory::hide() {
    _slotSc->destroy();
    Popup::hide();
}

void PopStory::showStory(int quest) {
    _game.showCustomPopup<PopTalk>(PopTalk::story(quest), 0);
}

}  // namespace game
