/*
 * Lists the quests of one family at a time in a pool of rows that all tabs share. The constructor
 * draws everything; init() then arms the tabs and fills the rows, and hide() disarms the rows and
 * ends the scrolling. Both a tab switch and a paid reward go through setQuestList, which sorts the
 * quests afresh and hands them to the rows. The marks on the tabs and in the lobby are refreshed
 * separately, because they depend on quest states and not on the tab shown.
 */
#include "game/ui/panels/PopQuest.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Palette.h"
#include "game/gameManager/QuestMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "game/ui/panels/PopQuestSlot.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

using rules::QuestFamily;

// The looks of one tab. The order of TABS is also the order of _tabs, and the code pairs the two
// by index.
struct TabLook {
    QuestFamily family;
    std::string_view name;
    std::string_view picture;
    Text label;
    /// The left edge; of a mirrored picture, the right one.
    double x;
    bool mirrored;
    double labelCenterX, iconX, markX;
};

constexpr std::array<TabLook, 3> TABS{{
    {QuestFamily::Story, "storyTab", "qTabA", {"스테이지", "Stage", "ステージ"}, 185, false, 262, 193, 185},
    {QuestFamily::Battle, "battleTab", "qTabB", {"전투", "Battle", "戦闘"}, 323, false, 401, 340, 323},
    {QuestFamily::Base, "baseTab", "qTabA", {"기지", "Base", "基地"}, 615, true, 540, 484, 460},
}};
// Frame numbers within a tab's picture.
enum TabFace { NORMAL, ACTIVE, PRESSED };

constexpr double TAB_Y = 100;
constexpr double LABEL_Y = 117;
constexpr Size LABEL{100, 28};
constexpr Point LIST_AT{185, 156};
// At 45 a row, four rows take 180 of the 186, so the view shows four rows and a sliver of the
// fifth.
constexpr Rect QUEST_VIEW{0, 0, 500, 186};
constexpr double ROW_STEP = 45;

std::vector<QuestId> questsOf(QuestFamily family) {
    std::vector<QuestId> quests;
    for (const rules::QuestGroup group : rules::QUEST_GROUPS) {
        if (rules::familyOf(group) != family) continue;
        for (int index = 0; index < rules::questCount(group); ++index) quests.push_back({group, index});
    }
    return quests;
}

}  // namespace

PopQuest::PopQuest(Game& game) : _game(game) {
    drawFrame("questTitleTxt");
    addTabs();
    _slotSc = board().place<ScrollSprite>(LIST_AT);
    // Tops the pool up to the largest tab: with 10, 14 and 8 quests it adds 10 rows, then 4, then
    // none.
    for (const TabLook& tab : TABS)
        for (const std::size_t rows = questsOf(tab.family).size(); _slots.size() < rows;)
            _slots.push_back(std::make_shared<PopQuestSlot>(*_slotSc));
    _slotSc->setName("questList");
    _slotSc->initData({_slots.begin(), _slots.end()},
                      {.view = QUEST_VIEW, .spacing = ROW_STEP, .visibility = QUEST_VIEW});
}

void PopQuest::addTabs() {
    const TextureAtlas& atlas = Assets::getPopupGame();
    const auto buttons = board().add<Sprite>();
    // Captions have their own layer above all the buttons. It ignores touches, so that a tap on a
    // label reaches the button beneath, and it is not flipped along with a mirrored button.
    const auto captions = board().add<Sprite>();
    captions->setTouchable(false);
    for (const TabLook& look : TABS) {
        const auto button = addButton(*buttons, atlas, look.picture, {look.x, TAB_Y});
        button->setName(look.name);
        // A negative scale draws the picture leftwards from x, which is why a mirrored tab gives
        // its right edge.
        button->setScaleX(look.mirrored ? -1 : 1);
        addImage(*captions, atlas, "qTabIcon", {look.iconX, LABEL_Y}, static_cast<int>(look.family));
        addText(*captions, {look.labelCenterX - LABEL.width / 2, LABEL_Y, LABEL.width, LABEL.height},
                {.size = 20, .glow = Glow{palette::INK, 2}}, look.label.get());
        const auto mark = addNewMark(*captions, atlas, {look.markX, TAB_Y}, _scope);
        mark->setName(fmt::format("{}Mark", look.name));
        _tabs.push_back({button, mark});
    }
}

void PopQuest::init() {
    open();
    // This has to follow open(), which clears the armed scope and would drop these connections.
    for (std::size_t i = 0; i < TABS.size(); ++i)
        _tabs[i].button->onTrigger.connect(armed(), [this, i] { switchTab(TABS[i].family); });
    _slotSc->init();
    setQuestList(true);
    updateNewMark();
}

void PopQuest::hide() {
    Popup::hide();
    for (const auto& slot : _slots) slot->hide();
    _slotSc->destroy();
    _game.getScreen<InGame>().updateQuestNewMark();
}

void PopQuest::updateQuestResult(rules::QuestGroup group, int index) {
    // Keeps the scroll position, so the list does not jump to the top after each claim.
    setQuestList(false);
    updateNewMark();
    showMessage(Msg::QuestReward, {.text = QuestMgr::getQuestRewardStr(group, index)});
    InGame& lobby = _game.getScreen<InGame>();
    lobby.updateQuestNewMark();
    lobby.updateLeftBtnNewMark();
}

void PopQuest::switchTab(QuestFamily tab) {
    // Tapping the open tab neither clicks nor scrolls the list back.
    if (tab == _activeTab) return;
    playSound(SOUND_CLICK);
    _activeTab = tab;
    setQuestList(true);
}

void PopQuest::setQuestList(bool scrollToTop) {
    const TextureAtlas& atlas = Assets::getPopupGame();
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        const TabFace face = TABS[i].family == _activeTab ? ACTIVE : NORMAL;
        _tabs[i].button->setFaces(atlas.get(TABS[i].picture, face), atlas.get(TABS[i].picture, PRESSED));
    }

    std::vector<QuestId> quests = questsOf(_activeTab);
    // The stable partition keeps the book's order within both halves: done, clear, ready, clear
    // becomes the two clear ones, then done, then ready.
    std::ranges::stable_partition(quests, [](QuestId quest) { return quest.state() == rules::QUEST_CLEAR; });
    for (std::size_t row = 0; row < _slots.size(); ++row) {
        PopQuestSlot& slot = *_slots[row];
        const bool used = row < quests.size();
        if (used) slot.init(quests[row]);
        slot.setVisible(used);
        // Spare rows wait at the top, where they add nothing to the scroll range.
        slot.setY(used ? ROW_STEP * static_cast<double>(row) : 0);
    }
    // Comes last, since the scroll range depends on the rows placed above.
    _slotSc->update(scrollToTop);
}

void PopQuest::updateNewMark() {
    for (std::size_t i = 0; i < TABS.size(); ++i)
        _tabs[i].newMark->setVisible(QuestMgr::getInstance().chkClear(TABS[i].family));
}

}  // namespace game
