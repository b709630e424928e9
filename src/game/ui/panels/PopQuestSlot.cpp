/*
 * Fills one row of the quest list from the quest's state and reward. The same row serves different
 * quests in turn, so init() sets every changing part anew and replaces the old button handler. A
 * claim goes to QuestMgr; the row itself does not change until init() runs again.
 */
#include "game/ui/panels/PopQuestSlot.h"

#include "game/Assets.h"
#include "game/Palette.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/QuestTexts.h"
#include "game/objects/Widgets.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

// The word goes into the button's HTML with its colour, while the rim is set through the text
// style.
struct StateLook {
    Text word;
    std::string_view color;
    Color rim = palette::INK;
};

/// By `rules::QuestState`.
constexpr std::array<StateLook, 3> LOOKS{{
    {{"클리어보상", "Clear reward", "補償"}, "#FFFFFF"},
    {{"보상받기", "Receive", "補償受ける"}, "#33FF00"},
    {{"완료", "Complete", "完了"}, "#FF0000", 0xFFF8E6},
}};

constexpr Point BUTTON_AT{270, 3};
constexpr Point STAMP_AT{14, 11};
constexpr Point ICON_AT{300, 27};
constexpr double ICON_SCALE = 0.9;
/// Between the stamp and the button.
constexpr Rect TITLE_BOX{46, 16, 230, 28};
constexpr Rect BUTTON_BOX{280, 12, 135, 34};
constexpr double UNCLEARED_ALPHA = 0.5;
constexpr double RIM_WIDTH = 1.3;

}  // namespace

// Asks QuestMgr on each call, so a QuestId held for long still gives the present state.
rules::QuestState QuestId::state() const {
    return QuestMgr::getInstance().getQuestState(group, index);
}

PopQuestSlot::PopQuestSlot(const ScrollSprite& list) : _list(list) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    addImage(*this, atlas, "barBg");
    _btn = addButton(*this, atlas, "barBtn", BUTTON_AT);
    _clearMark = addImage(*this, atlas, "clearMark", STAMP_AT);
    _clearMark->setTouchable(false);
    _priceMark = addClip(*this, atlas, "priceMarkS", ICON_AT);
    _priceMark->setScale(ICON_SCALE);
    // The icon lies over the button and must not take its taps.
    _priceMark->setTouchable(false);
    _txt = addText(*this, TITLE_BOX, {.size = 16, .shrink = true, .glow = Glow{palette::INK, RIM_WIDTH}});
    _btnTxt = addText(*this, BUTTON_BOX, {});
}

void PopQuestSlot::init(QuestId quest) {
    const rules::QuestState state = quest.state();
    const bool waiting = state == rules::QUEST_CLEAR;
    setName(fmt::format("quest-{}-{}", rules::keyOf(quest.group), quest.index));
    _txt->setText(QuestMgr::getQuestTitle(quest.group, quest.index));
    // The stamp shows for finished quests, whether or not the reward has been claimed.
    _clearMark->setVisible(state != rules::QUEST_READY);

    const StateLook& look = LOOKS[rules::indexOf(state)];
    std::string words = fmt::format("<font color='{}'>{}</font>", look.color, look.word.get());
    std::optional<rules::Currency> currency;
    // A claimed quest shows only its word. Otherwise a currency reward adds its amount beside the
    // icon, and another kind adds its text without an icon.
    if (const auto reward = QuestMgr::getQuestReward(quest.group, quest.index); reward && state != rules::QUEST_DONE) {
        currency = reward->currency();
        words += "<br>" + (currency ? std::to_string(reward->amount) : rewardText(*reward));
    }
    _btnTxt->setStyle({.size = 14, .shrink = true, .glow = Glow{look.rim, RIM_WIDTH}});
    _btnTxt->setHtml(words);
    _priceMark->setVisible(currency.has_value());
    if (currency) _priceMark->setFrame(static_cast<int>(*currency));

    // Drops the handler of the quest shown before, which would otherwise claim that one as well.
    _armed.clear();
    _btn->setAlpha(waiting ? 1 : UNCLEARED_ALPHA);
    _btn->setTouchable(waiting);
    if (!waiting) return;
    _btn->onTrigger.connect(_armed, [this, quest] {
        // A drag of the list may end on the button, and that must not claim the reward.
        if (!_list.dragged()) QuestMgr::getInstance().getReward(quest.group, quest.index);
    });
}

}  // namespace game
